# Every folder is one library made of the sources in it, so the linker keeps the layers apart.

# pdvex_precompile(NAME LINK qt-modules... HEADERS headers...): a precompiled header that targets share.
function(pdvex_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Not Qt's umbrella headers: every source would instantiate all their templates again, which doubles the build.
set(core_headers <algorithm> <deque> <functional> <map> <memory> <optional> <variant> <vector>
                 <QDateTime> <QHash> <QObject> <QStringList>)
set(widget_headers ${core_headers} <QAbstractButton> <QMdiArea> <QPointer> <QTableView>)
pdvex_precompile(pch_core LINK Qt6::Core HEADERS ${core_headers})
pdvex_precompile(pch_widgets LINK Qt6::Widgets HEADERS ${widget_headers})

# pdvex_library(NAME [FOLDER folder] [WIDGETS] [MOC] LINK libraries...)
# Only a library marked WIDGETS can see QtWidgets; MOC is for one that has Q_OBJECT classes.
function(pdvex_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;MOC" "FOLDER" "LINK")
    file(GLOB sources CONFIGURE_DEPENDS ./${arg_FOLDER}/*.cpp ./${arg_FOLDER}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_LINK})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# pdvex_tests(NAME [FOLDER folder] [BOTH_ENGINES] LINK libraries...)
# With BOTH_ENGINES every test runs twice, as sqlite.<test> and postgres.<test>.
function(pdvex_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "BOTH_ENGINES" "FOLDER" "LINK")
    file(GLOB sources CONFIGURE_DEPENDS ./${arg_FOLDER}/*.cpp ./${arg_FOLDER}/*.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM pch_tests)
    if(arg_BOTH_ENGINES)
        foreach(engine sqlite postgres)
            gtest_discover_tests(${name} TEST_PREFIX ${engine}. EXTRA_ARGS --engine=${engine} DISCOVERY_TIMEOUT 60)
        endforeach()
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# pdvex_library_on_demand(TARGET DEFINITION LIBRARY_FILE INCLUDE_DIRECTORIES...)
# The target calls the library through LibraryOnDemand: it gets the library's headers, and DEFINITION holds
# the name that the system's loader knows the library by. It is not linked to it.
function(pdvex_library_on_demand target definition file)
    list(GET file 0 file)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "The loader's name of ${file} cannot be read")
    endif()
    target_compile_definitions(${target} PRIVATE ${definition}="${CMAKE_MATCH_1}")
    target_include_directories(${target} PRIVATE ${ARGN})
endfunction()
