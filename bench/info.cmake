# The Info window's animation: real run against its nominal timeline, and the
# cost of one tick of each phase.
add_executable(bench_info_animace ${CMAKE_CURRENT_LIST_DIR}/bench_info_animace.cpp)
target_link_libraries(bench_info_animace PRIVATE panoly_info benchmark::benchmark)
