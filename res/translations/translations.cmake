# The catalogues of the program's texts, one per language: compiled at build
# time into build/translations, where the program run from the build tree
# finds them, and installed in its data folder. Included from
# res/CMakeLists.txt.
#
# VISTREL_LANGUAGES are the catalogues built and installed; the complete ones
# must have every text of the source translated (scripts/check-translations).
# A language in the first list only shows its translated texts and English for
# the rest. scripts/update-translations writes the texts of the source into
# every catalogue; README.md says how to add a language.
set(VISTREL_LANGUAGES de fr es it pt_BR pl ru ja zh_CN ar)
set(VISTREL_LANGUAGES_COMPLETE de fr es it pt_BR pl ru ja zh_CN ar)

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(vistrel_catalogues)
foreach(language ${VISTREL_LANGUAGES})
  set(ts ${CMAKE_CURRENT_LIST_DIR}/vistrel_${language}.ts)
  set(qm ${CMAKE_BINARY_DIR}/translations/vistrel_${language}.qm)
  # Unfinished translations stay out: their texts show in English.
  add_custom_command(OUTPUT ${qm}
    COMMAND Qt6::lrelease -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND vistrel_catalogues ${qm})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${vistrel_catalogues})
install(FILES ${vistrel_catalogues} DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel/translations)
