# What the tests and the benchmarks share without GoogleTest: the random
# action stream, the invariants, the scripted chance, the all-computer game
# on its clock and the rules told as one plain loop. Included by
# tests/CMakeLists.txt, and by bench/CMakeLists.txt when the tests are off.
add_library(panoly_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/clocked_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz/actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz/headless_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz/runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_invariants.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plain_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scripted_random.cpp
)
target_include_directories(panoly_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(panoly_test_support PUBLIC panoly_game panoly_sim)
