#pragma once

#include "core/frame/favorites.h"
#include "gui/frame/tool_window.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace gui::frame {

class FieldWidget;

/// "Favorite Places": the list of places kept in Favorite_Places.txt in the
/// current directory, the fields of a new place, and "Use Location", which
/// hands the selected place to the sight reduction, the sight planner, the
/// noon sight and the methods workbench, creating them hidden when needed.
class Form7 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form7(Program& program);

    /// The list has changes that were not saved (set by every Add and Remove
    /// press, cleared at load and by a save).
    bool ListChanged() const { return listChanged_; }

    /// Hands the selected place to Form1, Form2, Form5 and Form8.
    void UseFavoritePlace();

protected:
    void Load(QWidget* surface) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadList();
    /// Writes the list to the file; false when nothing was written (the save
    /// failed or the user kept a file that did not load whole).
    bool SaveList();
    /// Before a file that did not load whole is replaced: copies it to
    /// Favorite_Places.txt.bak. False, with a message, when it holds bytes
    /// that could not be kept (the save then stops).
    bool KeepReplacedFile();
    void AddEntry(const std::string& line, int row);

    void cmdAddLocation_Click();
    void cmdRemoveLocation_Click();
    void cmdSave_Click();
    void optHorizon_Click();

    QWidget* FieldOf(core::frame::FavoriteField field) const;

    bool listChanged_ = false;
    /// The file held lines that are not in the list (or could not be read):
    /// saving must ask before it replaces them.
    bool fileNotWhole_ = false;
    /// The list's lines as the file holds them (Windows-1252), row for row.
    std::vector<std::string> lines_;

    QListWidget* lstFavorites_ = nullptr;
    QLineEdit* txtNewName_ = nullptr;
    FieldWidget* txtLDeg_ = nullptr;
    FieldWidget* txtLMin_ = nullptr;
    QComboBox* cboL_ = nullptr;
    FieldWidget* txtLoDeg_ = nullptr;
    FieldWidget* txtLoMin_ = nullptr;
    QComboBox* cboLo_ = nullptr;
    FieldWidget* txtMinAz_ = nullptr;
    FieldWidget* txtMaxAz_ = nullptr;
    QRadioButton* optHorizonNatural_ = nullptr;
    QRadioButton* optHorizonArtificial_ = nullptr;
    QRadioButton* optHorizonDipShort_ = nullptr;
    FieldWidget* txtDsDist_ = nullptr;
    QLabel* lblDsDist_ = nullptr;
    QComboBox* cboDsUnit_ = nullptr;
};

} // namespace gui::frame
