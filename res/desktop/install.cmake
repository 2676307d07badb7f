# Install rules for the desktop: sound effects, launcher, icon, AppStream
# metadata and man page, in the places a Debian desktop looks for them.
# Included from res/CMakeLists.txt.
include(GNUInstallDirs)

set(VISTREL_APP_ID io.github.vistrel.Vistrel)
set(vistrel_desktop_dir ${CMAKE_CURRENT_LIST_DIR})

# The program looks its sound effects up in its working directory, and the
# launcher starts it there. OPTIONAL: a sound not yet made is simply silent.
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

# The launcher's Path= names the installed sound folder. It is filled in when
# installing, from the prefix the install really goes to, so that
# `cmake --install build --prefix DIR` gives a launcher that works from DIR.
set(vistrel_desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${VISTREL_APP_ID}.desktop)
install(CODE "
  set(datadir \"${CMAKE_INSTALL_DATADIR}\")
  if(NOT IS_ABSOLUTE \"\${datadir}\")
    set(datadir \"\${CMAKE_INSTALL_PREFIX}/\${datadir}\")
  endif()
  set(VISTREL_SOUND_DIR \"\${datadir}/vistrel\")
  configure_file(\"${vistrel_desktop_dir}/${VISTREL_APP_ID}.desktop.in\"
    \"${vistrel_desktop_file}\" @ONLY)
")
install(FILES ${vistrel_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${vistrel_desktop_dir}/${VISTREL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${vistrel_desktop_dir}/vistrel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
