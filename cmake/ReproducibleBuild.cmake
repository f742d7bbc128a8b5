# With TARVEL_REPRODUCIBLE (scripts/package.sh turns it on) the programs'
# bytes depend on the sources alone, not on where or when they were built:
# no source or build folder in the objects, and no link time in a Windows
# executable's header. Timestamps that tools embed (Qt's rcc) follow
# SOURCE_DATE_EPOCH, which the script sets to the commit's time.
option(TARVEL_REPRODUCIBLE "Leave build folders and times out of the programs" OFF)

if(TARVEL_REPRODUCIBLE)
    add_compile_options(
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
    if(MINGW)
        add_link_options(-Wl,--no-insert-timestamp)
    endif()
endif()
