# Install rules for the desktop: sound effects, launcher, icon, AppStream
# metadata and man page, in the places a Debian desktop looks for them.
# Included from res/CMakeLists.txt.
include(GNUInstallDirs)

set(VISTREL_APP_ID io.github.vistrel.Vistrel)
set(vistrel_desktop_dir ${CMAKE_CURRENT_LIST_DIR})

# The sound effects, in the program's data folder: share/vistrel beside the
# bin/ it is installed in. OPTIONAL: a sound not yet made is simply silent.
foreach(sound hi cheer goodbye)
  install(FILES ${PROJECT_SOURCE_DIR}/res/sounds/${sound}.wav
    DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel OPTIONAL)
endforeach()

foreach(size 16 32 48 64 128 256)
  install(FILES ${vistrel_desktop_dir}/icons/vistrel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME vistrel.png)
endforeach()
install(FILES ${vistrel_desktop_dir}/icons/vistrel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The launcher starts the program in the folder the desktop gives it, the
# user's home: it finds its own files from where it is installed. It and the
# AppStream file carry the translations of po/ (scripts/update-translations).
find_program(MSGFMT msgfmt REQUIRED)
set(vistrel_po_dir ${vistrel_desktop_dir}/po)
file(GLOB vistrel_po_files CONFIGURE_DEPENDS ${vistrel_po_dir}/*.po)
set(vistrel_desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${VISTREL_APP_ID}.desktop)
add_custom_command(OUTPUT ${vistrel_desktop_file}
  COMMAND ${MSGFMT} --desktop --template=${vistrel_desktop_dir}/${VISTREL_APP_ID}.desktop
          -d ${vistrel_po_dir} -o ${vistrel_desktop_file}
  DEPENDS ${vistrel_desktop_dir}/${VISTREL_APP_ID}.desktop ${vistrel_po_files}
          ${vistrel_po_dir}/LINGUAS VERBATIM)
install(FILES ${vistrel_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The AppStream release and the man page's header carry the project's version
# and release date.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$" date_ok "${VISTREL_RELEASE_DATE}")
if(NOT date_ok)
  message(FATAL_ERROR "VISTREL_RELEASE_DATE must be YYYY-MM-DD, not '${VISTREL_RELEASE_DATE}'")
endif()
set(month_names January February March April May June July August September October
  November December)
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
list(GET month_names ${month_index} month_name)
set(VISTREL_RELEASE_MONTH "${month_name} ${CMAKE_MATCH_1}")
# msgfmt knows the AppStream file's rules by its name.
configure_file(${vistrel_desktop_dir}/${VISTREL_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/untranslated/${VISTREL_APP_ID}.metainfo.xml @ONLY)
set(vistrel_metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${VISTREL_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${vistrel_metainfo_file}
  COMMAND ${MSGFMT} --xml
          --template=${CMAKE_CURRENT_BINARY_DIR}/untranslated/${VISTREL_APP_ID}.metainfo.xml
          -d ${vistrel_po_dir} -o ${vistrel_metainfo_file}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/untranslated/${VISTREL_APP_ID}.metainfo.xml
          ${vistrel_po_files} ${vistrel_po_dir}/LINGUAS VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${vistrel_desktop_file} ${vistrel_metainfo_file})
configure_file(${vistrel_desktop_dir}/vistrel.1.in ${CMAKE_CURRENT_BINARY_DIR}/vistrel.1 @ONLY)
install(FILES ${vistrel_metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vistrel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
