// A core file that reaches a window with blanks around the "#": refused.
  #  include   "ui/editors/WindowEdit.h"
