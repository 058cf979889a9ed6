# Writes a file's bytes as a C++ array, so the program carries it without looking for it on the
# disk at run time: cmake -DENTREE=face.ttf -DSORTIE=face.cpp -DNOM=PoliceRegular -P EmbarquerFichier.cmake
file(READ "${ENTREE}" octets HEX)
string(LENGTH "${octets}" chiffres)
math(EXPR taille "${chiffres} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${octets}")
# Lines of 32 bytes, for an editor that opens the file.
string(REGEX REPLACE "((0x..,){32})" "\\1\n" octets "${octets}")
file(WRITE "${SORTIE}.tmp" "// Made at build time from ${ENTREE}; do not edit.\n#include <cstddef>\n\n"
  "extern const unsigned char ${NOM}[] = {\n${octets}\n};\nextern const std::size_t ${NOM}Taille = ${taille};\n")
file(RENAME "${SORTIE}.tmp" "${SORTIE}")
