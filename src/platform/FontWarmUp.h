#pragma once
// Reading the system's font configuration is the longest single step before
// a window can lay out its first line of text. FontWarmUp does it on a
// thread of its own while the display connection and the main window are
// made: first the font configuration (possible before the application
// object exists), then, once ApplicationMade() is called, Qt's font
// database. Both are safe to fill from another thread; whoever needs them
// first simply waits for the part still running.
//
//   FontWarmUp fonts;               // first line of main()
//   QApplication app(argc, argv);
//   fonts.ApplicationMade();
//   ... build and show the window ...
//   fonts.Finish();                 // before the application object goes

#include <thread>

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // The GUI application object exists: the font database is filled next.
    void ApplicationMade();
    // Waits for the work still running. Called before the application
    // object is destroyed (the font database belongs to it).
    void Finish();

private:
    std::thread m_thread;
};
