# What a Debian package needs beyond the program's own files: the copyright
# file, the changelog and the manual page (both gzipped as Debian expects), and
# the control fields. Included from packaging/CMakeLists.txt before CPack.
set(debian_dir ${CMAKE_CURRENT_LIST_DIR})
set(gzipped_dir ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
file(MAKE_DIRECTORY ${gzipped_dir})

# gzip -n leaves out the name and time stamp, so the package builds the same twice.
set(gzipped)
foreach(source ${debian_dir}/changelog ${PROJECT_SOURCE_DIR}/packaging/tessarin.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${gzipped_dir}/${name}.gz
    COMMAND gzip -9n -c ${source} > ${gzipped_dir}/${name}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND gzipped ${gzipped_dir}/${name}.gz)
endforeach()
add_custom_target(tessarin_gzipped_docs ALL DEPENDS ${gzipped})

set(docdir ${CMAKE_INSTALL_DATADIR}/doc/tessarin)
install(FILES ${debian_dir}/copyright ${gzipped_dir}/changelog.gz DESTINATION ${docdir})
install(FILES ${gzipped_dir}/tessarin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

file(READ ${debian_dir}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text typed beyond the window's own characters falls back to an installed CJK font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-arphic-uming")
# Without it the program still runs on a Wayland desktop, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Strips the installed program: debug symbols stay out of the package. Like
# Debian's own dh_strip, the stripped install also drops the compiler's notes.
set(CPACK_STRIP_FILES ON)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
      \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tessarin COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# Installed under /usr, the program finds Qt where the system keeps it.
set_target_properties(tessarin PROPERTIES INSTALL_RPATH "")
