#pragma once
// What a click on a batch row's control does. The control comes from the
// click position (BatchRowHitTest), the command from the control and the
// item's state at the time of the click; a command whose guard fails is
// refused silently. User-interface thread only.

#include "ui/main/batchlist/BatchRowGeometry.h"

#include <QPoint>
#include <QString>

class batchObject;

enum class BatchRowCommand {
    None,          // nothing to do (or refused)
    Remove,        // remove the selected items
    RevealOutput,
    RevealSource,
    Wizard,
    QualityWindow,
    SaveAs,        // choose the output file
    InfoSource,
    InfoOutput,
    Terminal,
    PresetMenu,
    Preview,
    Dequeue,       // Queued -> Idle
    Cancel,        // Encoding -> CancelRequested
    Start,         // arm the start timer
};

QString BatchRowCommandName(BatchRowCommand command);

// The command of a click on control for the item, its guards applied. A
// click on Stop while a cancel is still ending is refused, so that a second
// job of the item can never start beside the first.
BatchRowCommand BatchRowCommandFor(BatchRowControl control, const batchObject &item);

// The tooltip of a row's control: what a click on it does (the status
// button's by the item's state). Empty for None.
QString BatchRowControlTip(BatchRowControl control, const batchObject &item);

// Runs the command for the item of row (the current item by now): the
// windows of the kind open on the item, the row is redrawn and the status
// text updated through the notifier. Two commands belong to the list's
// owner, which the batch list tells by its signals: Remove (only the list
// knows the selection) and Start's one-shot timer; here Start only makes the
// row current and records whether the output file is asked for.
// altHeld: the Alt key at the click (Start then asks for the output file);
// presetMenuAt: where the preset menu opens, in screen coordinates.
void RunBatchRowCommand(BatchRowCommand command, int row, bool altHeld, QPoint presetMenuAt);

// The output chooser of the edit mark: the initial folder and the suggested
// name (without extension) of the Save As dialog for the item.
struct SaveAsProposal {
    QString folder;
    QString name;
};
SaveAsProposal SaveAsProposalFor(const batchObject &item, bool outputFolderSameAsSource);
