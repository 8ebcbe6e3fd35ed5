#pragma once

#include "framework/layout.h"

/// The buttons that the record bar and the grid bar have in common.
namespace pdvex {

enum class RecordCommand { New, Search, Edit, Delete, Close, Save, Undo, Print, Adjust };

/// Positions in a maintenance screen's rights, for its own buttons that add or change records.
inline constexpr int kNewRight = 2;
inline constexpr int kEditRight = 4;

/// With its texts, its right, and the states in which it is enabled. Without an action it is hidden.
Command recordCommand(Form& form, RecordCommand which, std::function<void()> action);

/// What the pointer bar's buttons to the first, the previous, the next and the last record do, and whether
/// the way towards each end is open.
struct PointerMoves {
    std::function<void()> first, back, next, last;
    std::function<bool()> towardsFirst, towardsLast;
};

/// Those four buttons, with their texts.
std::vector<Command> pointerCommands(PointerMoves moves);

/// Says so while the form is adding or editing.
Item stateBadge();

/// Opens the form's adjustment window, or else the generic one.
void adjust(Form& form);

/// A failure message, with the reason on a line of its own.
QString withReason(const QString& message, const class Error& failure);

} // namespace pdvex
