# Installing and packaging: the tree in a scratch DESTDIR with the desktop
# validators, and the Debian package. Both install the same build, so they
# never run at the same time.
add_test(NAME install_tree
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install-check)
add_test(NAME debian_package
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/package-check)
set_tests_properties(install_tree debian_package PROPERTIES
  SKIP_RETURN_CODE 77
  RESOURCE_LOCK panoly_install)
set_tests_properties(install_tree PROPERTIES TIMEOUT 60)
set_tests_properties(debian_package PROPERTIES TIMEOUT 180)
