# Builds the consumer host project against the package and runs it (cmake -P, from the consumer tests).
# KIND installed: installs the package into a fresh prefix under WORK_DIR first; KIND build_tree: uses the
# package the build folder exports.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${result}): ${command}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
if(KIND STREQUAL "installed")
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${PACKAGE_BUILD_DIR} --prefix ${prefix})
  set(find_package_args -DCMAKE_PREFIX_PATH=${prefix})
  set(module_dir ${prefix}/${LIBRARY_DIR})
else()
  set(find_package_args -DMel3DInfrastructure_DIR=${PACKAGE_BUILD_DIR})
  set(module_dir ${PACKAGE_BUILD_DIR}/bin)
endif()
foreach(package_dir IN LISTS PACKAGE_DIRS)
  list(APPEND find_package_args -D${package_dir})
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${find_package_args})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
# Only the module path leads to the module; the catalogs stand beside the libraries.
run(${CMAKE_COMMAND} -E env --unset=VOR_CATALOG_PATH VOR_MODULE_PATH=${module_dir} ${WORK_DIR}/build/consumer)
