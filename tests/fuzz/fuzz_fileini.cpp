// INI files: any content reads without fault, and a written key (or two keys of a section
// written in one go) reads back while every other key keeps its value.
#include "Ingresso.h"

#include "common/FileIni.h"
#include "common/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
QString cartella()
{
    // tmpfs when there is one: every write is a new file, synced and renamed.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                       : QDir::tempPath() + "/fuzz-XXXXXX");
    return dir.path();
}

// A section or key name as the program uses them: letters, digits and a few signs, with
// inner blanks.
QString nome(Ingresso &in)
{
    static const char segni[] = "abcXYZ019 _.-";
    QString s;
    const int n = in.intero(1, 12);
    for (int i = 0; i < n; ++i)
        s += QChar(segni[in.intero<size_t>(0, sizeof segni - 2)]);
    return s;
}

bool stesso(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// What a value becomes once stored: one line of Windows-1252, blanks around it dropped.
QString comeScritto(const QString &v)
{
    QByteArray b = CodificaWin1252(v);
    b.replace('\r', ' ');
    b.replace('\n', ' ');
    qsizetype a = 0, z = b.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (a < z && blank(b[a]))
        ++a;
    while (z > a && blank(b[z - 1]))
        --z;
    return DecodificaWin1252(b.mid(a, z - a));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const QString sezione = in.flag() ? nome(in) : in.testo(32);
    const QString chiave = in.flag() ? nome(in) : in.testo(32);
    const QString valore = in.testo(200);
    const QString altraSezione = nome(in);
    const QString altraChiave = nome(in);
    const bool due = in.flag();
    const QString secondaChiave = nome(in);
    const QString secondoValore = in.testo(40);
    const QByteArray contenuto = in.resto();

    const QString percorso = cartella() + QStringLiteral("/Prova.ini");
    {
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenuto);
    }
    FileIni ini(percorso);
    // Any content reads without fault: this read parses the whole file.
    const QString prima = ini.leggi(altraSezione, altraChiave, QStringLiteral("\x01"));

    if (due)
        VERIFICA(ini.scrivi(sezione, {{chiave, valore}, {secondaChiave, secondoValore}}));
    else
        VERIFICA(ini.scrivi(sezione, chiave, valore));
    // The round trip is promised for the names the program uses.
    bool nomiSemplici = true;
    for (const QString &s : {sezione, chiave})
        for (QChar c : s)
            if (!(c.isLetterOrNumber() && c.unicode() < 0x80) &&
                !QStringLiteral(" _.-").contains(c))
                nomiSemplici = false;
    if (!nomiSemplici || sezione.trimmed().isEmpty() || chiave.trimmed().isEmpty() ||
        (due && secondaChiave.trimmed().isEmpty()))
        return 0;

    // With two keys the second wins when both name the same key.
    const bool ripetuta = due && stesso(chiave, secondaChiave);
    VERIFICA(ini.leggi(sezione, chiave, QStringLiteral("\x01")) ==
             comeScritto(ripetuta ? secondoValore : valore));
    if (due)
        VERIFICA(ini.leggi(sezione, secondaChiave, QStringLiteral("\x01")) ==
                 comeScritto(secondoValore));
    const bool toccata =
        stesso(sezione, altraSezione) &&
        (stesso(chiave, altraChiave) || (due && stesso(secondaChiave, altraChiave)));
    if (!toccata) VERIFICA(ini.leggi(altraSezione, altraChiave, QStringLiteral("\x01")) == prima);
    return 0;
}
