# Start-up to the first painted frame and peak memory: the game against a bare
# Qt window with the same menu bar, both timed by bench_startup in one run.
add_executable(panoly-bare-window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(panoly-bare-window PRIVATE panoly_first_frame_probe)

add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_compile_definitions(bench_startup PRIVATE
  PANOLY_BENCH_BARE_WINDOW="$<TARGET_FILE:panoly-bare-window>"
  PANOLY_BENCH_GAME="$<TARGET_FILE:panoly>")
# Plain C++, no Qt: no moc pass.
set_target_properties(bench_startup PROPERTIES AUTOMOC OFF)
# Building the runner builds what it starts.
add_dependencies(bench_startup panoly-bare-window panoly)
