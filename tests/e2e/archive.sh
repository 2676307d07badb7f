# The Debian release this machine runs and the archive it installs from, for
# the scripts that make throw-away roots with mmdebstrap. Sourced.

# this_release: the release's code name (bookworm, trixie), from os-release.
this_release() {
    (
        . /etc/os-release 2>/dev/null
        echo "${VERSION_CODENAME:-}"
    )
}

# other_release: the other release the suite is tested on; nothing when this
# one is neither.
other_release() {
    case $(this_release) in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    esac
}

# debian_mirror SUITE: the archive that apt's sources name for SUITE (one-line
# or deb822 entries), or Debian's own when none does.
debian_mirror() {
    local suite=$1 found
    found=$(
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed 's/\[[^]]*\]//' | awk -v s="$suite" '$1 == "deb" && $3 == s { print $2; exit }'
    )
    if [[ -z $found ]]; then
        found=$(
            cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v s="$suite" '
                /^[ \t]*$/ { if (uris != "" && hit) { print uris; exit } uris = ""; hit = 0; next }
                tolower($1) == "uris:" { uris = $2 }
                tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == s) hit = 1 }
                END { if (uris != "" && hit) print uris }' | head -n 1
        )
    fi
    echo "${found:-http://deb.debian.org/debian}"
}

# archive_reachable MIRROR SUITE: whether MIRROR answers for SUITE's Release.
archive_reachable() {
    local url=${1%/}/dists/$2/Release
    if command -v curl >/dev/null; then
        timeout 20 curl -sfI -o /dev/null "$url" 2>/dev/null
        return
    fi
    [[ $url == http://* ]] || return 1
    local host=${url#http://} path
    path=/${host#*/}
    host=${host%%/*}
    timeout 20 bash -c "exec 3<>/dev/tcp/$host/80 &&
        printf 'HEAD $path HTTP/1.1\r\nHost: $host\r\nConnection: close\r\n\r\n' >&3 &&
        head -n 1 <&3 | grep -Eq '^HTTP/[0-9.]+ [23]'" 2>/dev/null
}
