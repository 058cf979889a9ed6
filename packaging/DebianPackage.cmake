# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dephasage)
set(CPACK_PACKAGE_VENDOR "ORVIN")
set(CPACK_PACKAGE_CONTACT "Déphasage maintainers <maintainers@orvin.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvin.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for AC circuits: v(t), i(t), p(t) and phasors")
# Lines of at most 80 characters: CPack copies them as they are into the control file.
set(CPACK_PACKAGE_DESCRIPTION [=[
Déphasage shows a sinusoidal voltage v(t), a sinusoidal current i(t) and the
instantaneous power p(t) on an oscillogram, beside a Fresnel (phasor) diagram
whose rotating vectors follow a time cursor and a graduated voltage scale.
Students move sliders for the amplitude, the phases at the origin, the
frequency and the time, or press a button for a special case: in phase, in
quadrature (leading or lagging), in opposition. French readouts give the time
expressions, the phase shift in radians and degrees, the frequency and the
period.

The package also holds dephasage-snapshot, which gives the window's readouts
as JSON and its pictures as PNG without a display, for worksheets and scripts.]=])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the C++ runtime, with the versions the binaries were linked against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (a scroll bar's menu, the dialogs' buttons) in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# A desktop with Wayland alone needs the toolkit's Wayland plugin (an X11 one does not); without
# it the program says which package to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
