#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace gui::frame {

/// The application printer and the printing of a window's image. The
/// printer is the system's default when it is first asked for and changes only
/// through SelectPrinter; the choice is stored nowhere.
class Printing {
public:
    Printing();

    /// The name offered when no printer is installed: the image goes to a PDF
    /// file whose name is asked for at each print.
    static QString PdfFileEntry();

    /// The installed printers' names in the platform's order; the PDF entry
    /// alone when there is none.
    QStringList InstalledPrinters() const;
    QString ApplicationPrinter() const { return current_; }

    /// Makes the first installed printer of exactly this name (case counts)
    /// the application printer; false, and nothing changed, when none matches.
    bool SelectPrinter(const QString& name);

    /// Prints an image of the window, title bar and border included where the
    /// windowing system can give them, centred on one page of the application
    /// printer, shrunk to the printable width (the page less the printer's
    /// margins) when wider. Returns false when nothing was printed: a
    /// cancelled file name silently; every failure (a PDF file that cannot be
    /// written or is no regular file, a job the printer refuses) with a
    /// message over the window naming the file or printer and the reason.
    bool PrintWindowImage(QWidget* window);

    /// Prints texts one after another on the application printer as one
    /// document: each text as it is, with its own line breaks (CR LF or LF),
    /// followed by one line break, running on to the next page where a page
    /// is full; nothing added. The font is the given one at its own size
    /// throughout, with tab stops where a text box in that font has them
    /// (TextBoxTabStop); a line wider than the printable width wraps at the
    /// right margin. Returns false when nothing was printed: a cancelled file
    /// name silently, every failure with a message over window, as for images.
    bool PrintTexts(QWidget* window, const QStringList& texts, const QFont& font);

    /// Asks for the PDF file's name; an empty answer cancels the print.
    std::function<QString(QWidget* parent)> askPdfFileName;

private:
    /// Points printer at the application printer or, for the PDF entry, at a
    /// file asked for now. False when the name is cancelled (silently) or the
    /// file is refused (reported; `what` names what was not printed).
    bool Aim(QWidget* window, QPrinter& printer, QString& pdfFile, const QString& what) const;
    void Report(QWidget* window, const QString& pdfFile, const QString& reason,
                const QString& what = QStringLiteral("The window")) const;

    QString current_;
};

} // namespace gui::frame
