#pragma once

#include "touch/host/common.h"
#include "touch/pads/pad_host.h"

/// The pads of the ordering screens and of the option windows: filling page 1 when a menu, a kind or a
/// group becomes current, and paging. Each touch gives false when the server failed it.
namespace pdvex::touch {

/// The pagers: the three-pad screen's, the two-pad screen's, the seasoning window's, the set-meal
/// window's and the taste pad's.
enum class Pager { ThreePad, TwoPad, Seasonings, SetMeals, Tastes };

/// A touch on the back or next button of the pager in `container`.
bool turnPage(PadHost& host, Pager pager, const QString& container, Turn direction);

/// The pager's captions as its Init and Refresh set them: the two-pad screen's and the taste pad's pagers
/// speak English on an English screen.
void setPagerCaptions(PadHost& host, Pager pager, const QString& container);

/// A menu key of the three-pad screen: its kinds, and the goods of its first kind.
bool selectMenu(PadHost& host, int key);
/// A menu key of the two-pad screen: the goods of the menu.
bool selectLightMenu(PadHost& host, int key);
/// A kind key: the goods of the kind.
bool selectKind(PadHost& host, int key);
/// A seasoning-group or set-meal group key of an option window: the items of the group, marked from the
/// choices.
bool selectGroup(PadHost& host, int key, bool setMeal);

/// The price texts of the keys, as their refresh shows them.
QString goodsPriceText(const PadHost& host, const Decimal& price);
QString lightGoodsPriceText(const PadHost& host, const Decimal& price);
QString addPriceText(const PadHost& host, const Decimal& price);
void refreshGoodsKeys(PadHost& host, bool light);
/// The price, note and check that an option item key shows.
void refreshOptionKey(const PadHost& host, Key& key);

} // namespace pdvex::touch
