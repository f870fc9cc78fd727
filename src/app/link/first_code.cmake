# Writes the linker script that lays the program's first code out ahead of
# the rest: -DIN=<list of symbol names> -DOUT=<linker script>.
#
# A function's code is in a section of its own (.text.<its symbol>); the
# script gathers the listed ones, in the list's order, into one output
# section placed before .text. Names the build does not have match nothing.
# The static initialisers, all run at start, come first: GNU ld groups them
# on its own, LLVM's linker would leave one in each object's stretch.
file(STRINGS "${IN}" names REGEX "^[^#]")
list(TRANSFORM names PREPEND "    *(.text.")
list(TRANSFORM names APPEND ")")
list(JOIN names "\n" body)
file(WRITE "${OUT}.new"
  "/* Written from ${IN} at build time. */\nSECTIONS\n{\n  .text.first :\n  {\n    *(.text.startup .text.startup.*)\n${body}\n  }\n}\nINSERT BEFORE .text;\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
