# The installable package: the platform stand-in, the module and the sample host as namespaced targets
# (Mel3DInfrastructure::VORPlatform, ::Mel3DInfrastructure, ::VORHost), their headers and catalogs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# vor_package_dependency(<find_package arguments>): finds a package a library of the package links, and has
# the package config find it again (find_dependency) for a host project. A macro, so that the package's
# variables stay in the caller's scope.
macro(vor_package_dependency)
  find_package(${ARGN} REQUIRED)
  string(JOIN " " _vor_dependency ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VOR_PACKAGE_DEPENDENCIES "${_vor_dependency}")
  unset(_vor_dependency)
endmacro()

# vor_package_headers(<target> <include folder> <headers>...): headers installed under include/<folder>,
# which the installed target carries as its include folder.
function(vor_package_headers target folder)
  target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${folder}>)
  install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endfunction()

# vor_package_catalogs(<folder>): the folder's catalogs go beside the installed libraries, where the feature
# modeler looks for them.
function(vor_package_catalogs folder)
  file(GLOB catalogs CONFIGURE_DEPENDS ${folder}/*.feat)
  install(FILES ${catalogs} DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# Installs and exports the package's targets; the build tree exports the same targets and config, so that a
# host project can also build against a build folder.
function(vor_install_package)
  set(targets VORPlatform Mel3DInfrastructure VORHost)
  set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
  foreach(target IN LISTS targets)
    add_library(${PROJECT_NAME}::${target} ALIAS ${target})
    # The libraries find each other beside themselves once installed.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endforeach()
  install(TARGETS ${targets} EXPORT ${PROJECT_NAME}Targets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT ${PROJECT_NAME}Targets NAMESPACE ${PROJECT_NAME}:: DESTINATION ${config_dir})
  export(EXPORT ${PROJECT_NAME}Targets NAMESPACE ${PROJECT_NAME}::
         FILE ${CMAKE_BINARY_DIR}/${PROJECT_NAME}Targets.cmake)

  get_property(dependencies GLOBAL PROPERTY VOR_PACKAGE_DEPENDENCIES)
  set(VOR_FIND_DEPENDENCIES "")
  foreach(dependency IN LISTS dependencies)
    string(APPEND VOR_FIND_DEPENDENCIES "find_dependency(${dependency})\n")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${PROJECT_NAME}Config.cmake.in
                 ${CMAKE_BINARY_DIR}/${PROJECT_NAME}Config.cmake @ONLY)
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/${PROJECT_NAME}ConfigVersion.cmake
                                   COMPATIBILITY SameMinorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/${PROJECT_NAME}Config.cmake ${CMAKE_BINARY_DIR}/${PROJECT_NAME}ConfigVersion.cmake
          DESTINATION ${config_dir})
endfunction()
