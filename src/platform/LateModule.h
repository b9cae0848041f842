#pragma once
// Parts of the program that need a large library which nothing needs at
// start (the network stack) are built as modules of their own, installed
// beside the program, and loaded the first time they are used: the start
// does not wait for those libraries to be loaded.
//
// A module is looked for beside the program; a program that runs from the
// build tree (the tests) also finds the modules of that build. Nothing else
// is searched: no environment variable or current folder can bring in
// another library.

#include <QString>

#include <functional>

// The function `function` of the module `module` (the base name, such as
// "quorvane-network"); nullptr when the module cannot be loaded or lacks the
// function, with the reason in *error. A loaded module stays loaded.
// User-interface thread or any other: the table of loaded modules is locked.
using LateModuleFunctionPointer = void (*)();
LateModuleFunctionPointer LateModuleFunction(const char *module, const char *function, QString *error = nullptr);

template <class F>
F *LateModuleFunctionOf(const char *module, const char *function, QString *error = nullptr)
{
    return reinterpret_cast<F *>(LateModuleFunction(module, function, error));
}

// The folders searched, in order (for the error text and the tests).
QStringList LateModuleFolders();
