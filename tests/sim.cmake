# The headless simulator: deterministic games and a trace that tells the
# game's story in order.
add_executable(test_sim ${CMAKE_CURRENT_LIST_DIR}/test_sim.cpp)
target_link_libraries(test_sim PRIVATE panoly_sim GTest::gtest_main)
gtest_discover_tests(test_sim DISCOVERY_TIMEOUT 60)

add_test(NAME panoly_sim_refuses_bad_arguments
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/sim_command_line.sh $<TARGET_FILE:panoly-sim>)
set_tests_properties(panoly_sim_refuses_bad_arguments PROPERTIES TIMEOUT 60)
add_test(NAME panoly_sim_writes_a_trace
  COMMAND sh -c "f=$(mktemp) && $<TARGET_FILE:panoly-sim> --games 3 --players 4 --seed 7 --trace $f && test $(grep -c '\"ev\":\"end\"' $f) -eq 3 && rm -f $f")
