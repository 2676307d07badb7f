# Helpers for driving the program through its windows under X, shared by the
# end-to-end scripts. Its functions use these variables of the script:
#   pid          the program's process
#   main         its main window (for base_units, rect, picture_crop)
#   bx by        the main window's base units (from base_units)
#   tmp          a scratch folder

# Dialog templates in dialog units (x y w h), from the program's resources.
main_du_size="341 234"
du_exit="276 206 50 15"
du_preview="276 47 50 14"
du_snapshot="276 71 50 14"
du_video="275 97 50 14"
du_about="86 206 50 15"
du_help="24 206 50 15"
du_save="275 124 50 14"
du_picture="24 20 240 183"
du_save_name="25 41 93 12"
du_save_yes="130 86 36 14"
du_rec_record="123 17 50 14"
du_rec_spin="52 33 10 16"
du_rec_sound="22 70 92 11"

# The picture area's plain background colour.
background='rgb(50,50,200)'

# wait_until SECONDS COMMAND...: polls the command every 0.1 s until it
# succeeds (0) or the deadline passes (1).
wait_until() {
    local deadline
    deadline=$(($(date +%s%N) + ${1%.*} * 1000000000))
    shift
    while true; do
        "$@" && return 0
        (($(date +%s%N) > deadline)) && return 1
        sleep 0.1
    done
}

# --- windows and positions ---------------------------------------------------

# The program's visible top-level windows with exactly this title.
windows_named() {
    local re
    re=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")
    xdotool search --all --onlyvisible --pid "$pid" --name "^$re\$" 2>/dev/null
}
has_window() { [[ -n $(windows_named "$1") ]]; }
no_window() { [[ -z $(windows_named "$1") ]]; }
# All the program's visible windows.
all_windows() { xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null; }

# geometry WID: prints "X Y W H" of the client area, in root coordinates.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { if (w) print x, y, w, h }'
}

# Dialog base units of the main window, from its client size and template
# size (the font decides them): "BX BY", the pixels that 4 horizontal and 8
# vertical dialog units span.
base_units() {
    local g w h
    g=$(geometry "$main")
    read -r _ _ w h <<<"$g"
    read -r dw dh <<<"$main_du_size"
    echo "$(((w * 4 + dw / 2) / dw)) $(((h * 8 + dh / 2) / dh))"
}

# rect WID "X Y W H in dialog units": prints the control's rectangle as
# "X Y W H" in root pixels.
rect() {
    local wid=$1 ox oy x y w h
    read -r ox oy _ _ <<<"$(geometry "$wid")"
    read -r x y w h <<<"$2"
    echo "$((ox + x * bx / 4)) $((oy + y * by / 8)) $((w * bx / 4)) $((h * by / 8))"
}

# click WID DU [BUTTON] [FX FY]: clicks inside a control, at the fraction
# FX/FY (percent) of its rectangle, the middle by default.
click() {
    local wid=$1 du=$2 button=${3:-1} fx=${4:-50} fy=${5:-50} x y w h
    read -r x y w h <<<"$(rect "$wid" "$du")"
    click_at $((x + w * fx / 100)) $((y + h * fy / 100)) "$button"
}

# click_at X Y [BUTTON]: moves the pointer there and clicks. (A synced move to
# where the pointer already is waits for a motion that never comes.)
click_at() {
    local here
    here=$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/p')
    if [[ $here != "$1 $2" ]]; then
        xdotool mousemove --sync "$1" "$2"
    fi
    xdotool click "${3:-1}"
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }

# The picture rectangle, 8 pixels in from the group box's outer edge so that
# its border and caption are left out, as an ImageMagick crop geometry.
picture_crop() {
    local x y w h
    read -r x y w h <<<"$(rect "$main" "$du_picture")"
    echo "$((w - 16))x$((h - 16))+$((x + 8))+$((y + 8))"
}

# grab_picture FILE: the picture rectangle as it is on the screen now.
grab_picture() {
    import -window root -crop "$(picture_crop)" +repage "$1" 2>/dev/null
}

# Fraction (0..1) of the picture's pixels in the plain background colour;
# the group box's own drawing tints it by a step or two.
background_share() {
    convert "$1" -alpha off -fuzz 3% -fill black +opaque "$background" \
        -fill white -opaque "$background" -format '%[fx:mean]' info:
}

# Number of pixels that differ between two pictures.
pixels_differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

picture_is_live() {
    grab_picture "$tmp/live.png"
    awk -v s="$(background_share "$tmp/live.png")" 'BEGIN { exit !(s < 0.5) }'
}
