// A header of a core folder that sits in a folder of its own named "ui".
