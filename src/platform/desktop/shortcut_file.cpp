/*
 * Writes a shell link on Windows and a .desktop entry elsewhere. writeShortcut checks the name,
 * makes the folder and splits the icon's index from its file, then hands over to the write of the
 * platform.
 */
#include "platform/desktop/shortcut_file.h"

#include "platform/desktop/files.h"
#include "platform/values/error.h"

#include <QDir>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <wrl/client.h>
#endif

namespace pdvex {
namespace {

#ifdef Q_OS_WIN

void write(const Shortcut& shortcut, const QString& iconFile, const QString& stem) {
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); };
    const Error failure("無法建立捷徑 " + shortcut.name);
    Microsoft::WRL::ComPtr<IShellLinkW> link;
    Microsoft::WRL::ComPtr<IPersistFile> file;
    // COM has to be initialised on the calling thread already, otherwise this fails and the Error
    // is thrown.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))))
        throw failure;
    link->SetPath(native(shortcut.program).c_str());
    link->SetWorkingDirectory(native(shortcut.folder).c_str());
    // The index follows the comma: for "app.ico,3" the file has 7 characters, so the text from
    // position 8 gives 3. Without an index the rest is empty and counts as 0.
    link->SetIconLocation(native(iconFile).c_str(), shortcut.icon.mid(iconFile.size() + 1).toInt());
    link->SetDescription(shortcut.description.toStdWString().c_str());
    link->SetShowCmd(SW_SHOWMAXIMIZED);
    link->SetHotkey(MAKEWORD('F', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
    if (FAILED(link.As(&file)) || FAILED(file->Save(native(stem + ".lnk").c_str(), TRUE)))
        throw failure;
}

#else

// Backslashes are doubled first; done last, that would also double those that stand for line
// breaks.
QString entry(const QString& key, QString value) {
    return key + '=' + value.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r") + '\n';
}

/// As one word of a command line, whatever it holds.
QString quoted(QString program) {
    // A backslash goes before each character that is special within quotes, and % is doubled
    // because Exec uses it for field codes. entry then doubles the backslashes again, so "$" ends
    // up in the file as "\\$".
    return '"' + program.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"';
}

void write(const Shortcut& shortcut, const QString& iconFile, const QString& stem) {
    const QString path = stem + ".desktop";
    const QString content = "[Desktop Entry]\nType=Application\n" + entry("Name", shortcut.name) +
                            entry("Comment", shortcut.description) + entry("Exec", quoted(shortcut.program)) +
                            entry("Path", shortcut.folder) + entry("Icon", iconFile) +
                            "X-KDE-Shortcuts=Ctrl+Shift+F\n";
    writeFile(path, content.toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

#endif

} // namespace

void writeShortcut(const Shortcut& shortcut, const QString& folder) {
    // The name becomes part of a path, so separators and the colon are refused before anything is
    // created.
    if (shortcut.name.isEmpty() || shortcut.name.contains(QRegularExpression(R"([/\\:])")))
        throw Error("捷徑名稱不正確: " + shortcut.name);
    makeFolder(folder);
    // Takes a trailing index off the icon: "app.ico,-5" becomes "app.ico", and a name without one
    // stays whole.
    write(shortcut, QString(shortcut.icon).remove(QRegularExpression(R"(,\s*-?\d+$)")),
          QDir(folder).filePath(shortcut.name));
}

} // namespace pdvex
