# Whole all-computer games on the virtual clock against the random draws
# those games must make, measured in the same run.
add_executable(bench_game ${CMAKE_CURRENT_LIST_DIR}/bench_game.cpp)
target_link_libraries(bench_game PRIVATE panoly_sim benchmark::benchmark)
