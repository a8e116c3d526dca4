# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --build --preset default --target package`: a Debian package of the
# install tree (the game, its password tool and data/), in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zimbral)
set(CPACK_PACKAGE_VENDOR "Equipe Zimbral")
set(CPACK_PACKAGE_CONTACT "Equipe Zimbral <maintainers@zimbral.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
Zimbral é o Truco brasileiro com vira e manilhas, jogado contra o computador:
três cartas para cada lado, até três rodadas por mão, apostas de 1, 3, 6, 9 e
12 pontos e partidas de 12 pontos, com a mão de onze.

Joga-se com o mouse ou só com o teclado. Todos os textos do jogo são em
português.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts the windows are drawn in
# and the toolkit's Wayland plugin, which runs the game natively in a Wayland
# session, are only looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-roboto-unhinted, qt6-wayland")

include(CPack)
