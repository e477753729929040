# `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr makes the Debian
# package lomeran_<version>-<release>_amd64.deb of the installed layout (tools/dev.sh
# package does both and runs lintian on the result).
set(CPACK_PACKAGE_NAME lomeran)
set(CPACK_PACKAGE_VENDOR "Lomeran project team")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

# The release counts packagings of one version; its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The project has no mail domain of its own; .invalid is reserved never to resolve,
# so the address names the team without pointing at anyone else's mailbox.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lomeran project team <team@lomeran.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chronoacupuncture calculator of the points open by the hour")
# The summary is the control file's synopsis; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lomeran (Ломеран) finds, from the computer's local date and time, the
heavenly stem and earthly branch of the day and of the current double-hour,
and from them the acupuncture points that are open now under four classical
methods of Chinese medicine: the Ziwu table of 120 double-hours (by the
heavenly stems), the Ziwu by the earthly branches, the eight methods of the
sacred tortoise and the eight methods of Feiteng.
.
It also shows the points of the seven following double-hours, the tables of
the five shu points and of the eight confluent points, point cards with
pictures and descriptions, a ten-day table of the open points and help
texts. Its planner lists every double-hour, over up to 60 days, in which a
given point is open under any of the four methods.
.
The ten-day table and the planner print, with a preview, copy into a word
processor and save as PDF or RTF files, the table also as HTML, the planner
also as CSV and as iCalendar for a calendar program; the same is at hand on
the command line. The interface is in Russian or English: the system's
language chooses at the first start, then the settings or the option --lang.
The calculation covers the years 1901 to 2099.
.
It counts by the computer's clock or, with the option --longitude, by local
apparent solar time at that longitude, as the classical methods do: every
sign, every method window, the ten-day table, the planner and the check of
the date then follow the sun, and the main window's date line shows the
solar time beside the clock's.")

# The Qt libraries come from dpkg-shlibdeps. Qt loads its window-system plugins at run
# time, so no library dependency names them: X11's (qt6-qpa-plugins) and Wayland's
# (qt6-wayland). Qt's dialogs speak Russian from its translations (qt6-translations-l10n).
# The documents name Arial, whose metrics Liberation Sans has, so their tables break
# where they were laid out to. The point descriptions quote the points' names in Chinese
# characters, which need a CJK font; Kai is the face of the pictures.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-liberation
       "fonts-arphic-ukai | fonts-noto-cjk | fonts-wqy-zenhei | fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
