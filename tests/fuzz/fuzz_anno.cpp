// The year typed to open an archive: only four ASCII digits, once trimmed, pass, so a
// year's file name never leaves the program folder.
#include "Ingresso.h"

#include "common/Anno.h"
#include "common/Testo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const QString testo = in.testo(16);
    const bool valido = AnnoValido(testo);
    const QString anno = Rifila(testo);
    VERIFICA(valido == AnnoValido(anno));
    bool cifre = anno.size() == 4;
    for (const QChar c : anno)
        cifre = cifre && c.unicode() < 0x80 && c.isDigit();
    VERIFICA(valido == cifre);
    if (valido) VERIFICA(anno.toInt() >= 0 && anno.toInt() <= 9999 && !anno.contains(u'/'));
    VERIFICA(!MessaggioAnnoNonValido().isEmpty());
    return 0;
}
