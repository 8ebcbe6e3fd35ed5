#pragma once

#include "touch/host/common.h"

/// The pads of the ordering screens and of the option windows: filling page 1 when a menu, a kind or a
/// group becomes current, and paging. Each touch gives false when the server failed it.
namespace pdvex::touch {

/// The pagers: the three-pad screen's, the two-pad screen's, the seasoning window's, the set-meal
/// window's and the taste pad's.
enum class Pager { ThreePad, TwoPad, Seasonings, SetMeals, Tastes };

/// A touch on the back or next button of the pager in `container`.
bool turnPage(Host& host, Pager pager, const QString& container, Turn direction);

/// The pager's captions as its Init and Refresh set them: the two-pad screen's and the taste pad's pagers
/// speak English on an English screen.
void setPagerCaptions(Host& host, Pager pager, const QString& container);

/// A menu key of the three-pad screen: its kinds, and the goods of its first kind.
bool selectMenu(Host& host, int key);
/// A menu key of the two-pad screen: the goods of the menu.
bool selectLightMenu(Host& host, int key);
/// A kind key: the goods of the kind.
bool selectKind(Host& host, int key);
/// A seasoning-group or set-meal group key of an option window: the items of the group, marked from the
/// choices.
bool selectGroup(Host& host, int key, bool setMeal);

/// The price texts of the keys, as their refresh shows them.
QString goodsPriceText(const Host& host, const Decimal& price);
QString lightGoodsPriceText(const Host& host, const Decimal& price);
QString addPriceText(const Host& host, const Decimal& price);
void refreshGoodsKeys(Host& host, bool light);
/// The price, note and check that an option item key shows.
void refreshOptionKey(const Host& host, Key& key);

} // namespace pdvex::touch
