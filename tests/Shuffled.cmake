# Each test binary also runs whole once, its tests in a random order (the seed
# is printed first), so that no test leans on what another left behind. These
# runs are the longest and start first. Extra arguments go to the binary, such
# as a --gtest_filter its single runs use too.
function(add_shuffled_run target)
  add_test(NAME ${target}_shuffled COMMAND ${target} --gtest_shuffle ${ARGN})
  set_tests_properties(${target}_shuffled PROPERTIES LABELS whole TIMEOUT 300 COST 1000)
endfunction()

# A test binary of windows and dialogs also runs whole, three times over in
# one process, with Qt's accessibility bridge on (tests/common/with-atspi): Qt
# then keeps an accessible object for each widget it reports on, and a widget
# made where a dead one was must not get the dead one's.
function(add_accessible_run target)
  add_test(NAME ${target}_accessible
    COMMAND ${PROJECT_SOURCE_DIR}/tests/common/with-atspi $<TARGET_FILE:${target}>
            --gtest_shuffle --gtest_repeat=3 ${ARGN})
  set_tests_properties(${target}_accessible PROPERTIES LABELS "whole;accessible" TIMEOUT 300
    COST 1000 SKIP_RETURN_CODE 77)
endfunction()

# The real program speaks the language of the desktop it runs on, and the
# tests of a folder that starts it read its English texts: they run in
# English whatever the machine's settings. Called at the end of the folder.
function(run_tests_in_english)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "LANGUAGE=" "LC_ALL=C.UTF-8")
  endif()
endfunction()
