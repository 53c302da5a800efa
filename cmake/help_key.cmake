# The 41-byte key that scrambles the help text. One definition: the build step that
# scrambles data/help_source.txt into help.txt and FENK itself both take it from here.
# Written as 41 decimal byte values, none of them zero.
set(FENK_HELP_KEY
  "70,69,78,75,45,66,66,83,45,67,68,45,68,73,82,69,67,84,79,82,89,45,70,79,82,77,65,84,84,69,82,45,50,46,49,52,45,75,69,89,33")
