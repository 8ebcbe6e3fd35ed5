#pragma once

#include "output/designer/editing/draft.h"
#include "output/designer/editor_window.h"

class QMenu;
class QScrollArea;

namespace pdvex {
class Session;
}

namespace pdvex::designer {

class Canvas;

/// The window in which a site changes a report or label layout.
class LayoutDesigner : public EditorWindow {
public:
    /// A missing file starts a new layout. Throws an Error that names a file that is no layout.
    LayoutDesigner(const Session& session, const QString& path, QWidget* parent = nullptr);

private:
    void showEvent(QShowEvent* event) override;
    void save() override;

    void addEditingTools();
    void addItemTools();
    void addBandTool();
    void fillBandMenu(QMenu& menu);
    QWidget* makeForms();
    void preview();

    const Session& session_;
    Draft draft_;
    Canvas* canvas_;
    QScrollArea* scroller_;
};

} // namespace pdvex::designer
