# The pictures compiled into the program: formats, sizes, transparency and
# that the artwork lines up with the board's coordinate tables.
if(NOT DEFINED PANOLY_QT_TEST_ENV)
  set(PANOLY_QT_TEST_ENV "QT_QPA_PLATFORM=offscreen")
endif()
add_executable(test_pictures ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
target_include_directories(test_pictures PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(test_pictures PRIVATE panoly_assets Qt6::Gui GTest::gtest)
gtest_discover_tests(test_pictures
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT ${PANOLY_QT_TEST_ENV} TIMEOUT 60)
