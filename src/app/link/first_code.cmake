# Writes the linker script that lays the program's first code out ahead of
# the rest: -DIN=<list of symbol names> -DOUT=<linker script>.
#
# A function's code is in a section of its own (.text.<its symbol>); the
# script gathers the listed ones, in the list's order, into one output
# section placed before .text. Names the build does not have match nothing.
# The static initialisers, all run at start, come first: GNU ld groups them
# on its own, LLVM's linker would leave one in each object's stretch.
#
# -DDATA=<list of input section names> does the same for the read-only data
# a first session reads, in an output section of their own placed before
# .rodata (an inserted script can add output sections, not reorder the
# default one).
file(STRINGS "${IN}" names REGEX "^[^#]")
list(TRANSFORM names PREPEND "    *(.text.")
list(TRANSFORM names APPEND ")")
list(JOIN names "\n" body)
set(data_part "")
if(DATA)
  file(STRINGS "${DATA}" sections REGEX "^[^#]")
  list(TRANSFORM sections PREPEND "    *(")
  list(TRANSFORM sections APPEND ")")
  list(JOIN sections "\n" data_body)
  # Constants merged by size, and the strings of objects without a section
  # for each function, have no name to be listed by; they are small, and
  # read from all over the program.
  set(data_part "SECTIONS\n{\n  .rodata.first :\n  {\n    *(.rodata.cst* .rodata.str1.*)\n${data_body}\n  }\n}\nINSERT BEFORE .rodata;\n")
endif()
file(WRITE "${OUT}.new"
  "/* Written from ${IN} at build time. */\nSECTIONS\n{\n  .text.first :\n  {\n    *(.text.startup .text.startup.*)\n${body}\n  }\n}\nINSERT BEFORE .text;\n${data_part}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
