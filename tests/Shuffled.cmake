# Each test binary also runs whole once, its tests in a random order (the seed
# is printed first), so that no test leans on what another left behind. These
# runs are the longest and start first. Extra arguments go to the binary, such
# as a --gtest_filter its single runs use too.
function(add_shuffled_run target)
  add_test(NAME ${target}_shuffled COMMAND ${target} --gtest_shuffle ${ARGN})
  set_tests_properties(${target}_shuffled PROPERTIES LABELS whole TIMEOUT 300 COST 1000)
endfunction()
