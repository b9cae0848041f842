// A tool window of this family.
