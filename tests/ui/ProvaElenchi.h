#pragma once

// Fixtures for the list and search forms: archives written from the record layout in a
// temporary program folder, stand-in target windows owning the named controls, and the
// messages and prints recorded.

#include "common/Ambiente.h"
#include "common/Tracciato.h"
#include "ui/ErroriReport.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"
#include "ui/UscitaReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A distinct value in every field of t: its name, cut to the field, "_v" after it where it fits.
inline QHash<QString, QString> ValoriDistinti(const Tracciato &t)
{
    QHash<QString, QString> v;
    for (const Campo &c : t.campi())
        v.insert(c.nome, c.nome.left(c.capacita) + (c.capacita > 3 ? "_v" : ""));
    return v;
}

// A record from field/value pairs.
inline QByteArray Record(const Tracciato &t, const QHash<QString, QString> &valori)
{
    Scheda s(t);
    for (auto it = valori.begin(); it != valori.end(); ++it) {
        Q_ASSERT(t.indice(it.key()) >= 0);
        s.imposta(it.key(), it.value());
    }
    return s.dati();
}

// A stand-in window owning a control of the right kind for every name: "chk" a check box,
// "lbl" and "mem" a label, the province fields an editable combo, anything else a line edit.
class FinestraFinta : public QWidget
{
public:
    explicit FinestraFinta(const QStringList &controlli)
    {
        for (const QString &c : controlli) {
            QWidget *w;
            if (c.startsWith(QLatin1String("chk"))) {
                w = new QCheckBox(this);
            } else if (c.startsWith(QLatin1String("lbl")) || c.startsWith(QLatin1String("mem"))) {
                w = new QLabel(QStringLiteral("prima"), this);
            } else if (c.startsWith(QLatin1String("txtProv")) &&
                       c != QLatin1String("txtProvCliente")) {
                auto *combo = new QComboBox(this);
                combo->setEditable(true);
                combo->addItems({QStringLiteral("FC"), QStringLiteral("RA")});
                w = combo;
            } else {
                w = new QLineEdit(QStringLiteral("prima"), this);
            }
            w->setObjectName(c);
        }
    }
    static QStringList ControlliDi(const Tracciato &t)
    {
        QStringList c;
        for (const Campo &campo : t.campi())
            c << campo.controllo;
        return c << QStringLiteral("lblPosizione");
    }
    QString testo(const QString &nome) const
    {
        QWidget *w = findChild<QWidget *>(nome);
        if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
        if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
        if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
        if (auto *k = qobject_cast<QCheckBox *>(w)) return k->isChecked() ? "Sì" : "No";
        return QStringLiteral("<assente>");
    }
};

class BancoElenchi
{
public:
    std::unique_ptr<QTemporaryDir> cartella;
    QList<Messaggi::Richiesta> messaggi;
    QList<QList<PaginaReport>> stampe;

    void prepara()
    {
        cartella = std::make_unique<QTemporaryDir>();
        ImpostaCartellaProgramma(cartella->path());
        ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
        messaggi.clear();
        stampe.clear();
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi.append(r);
            return QMessageBox::Ok;
        });
        UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
            // Prints are recorded; previews and PDF files go to their devices.
            if (r.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(r, w);
            stampe.append(r.pagine);
            return EsitoReport{};
        });
    }

    void chiudi()
    {
        Finestre::distruggiTutte();
        UscitaReport::ImpostaGestore({});
        Messaggi::impostaRisponditore({});
        ImpostaOrologio({});
        ImpostaCartellaProgramma({});
        cartella.reset();
    }

    QString percorso(const QString &nome) const { return QDir(cartella->path()).filePath(nome); }

    void scrivi(const QString &file, const QList<QByteArray> &record) const
    {
        QFile f(percorso(file));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray &r : record)
            f.write(r);
    }

    // The whole content of a file of the program folder (empty when it cannot be read).
    QByteArray contenuto(const QString &file) const
    {
        QFile f(percorso(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Overwrites record k (1-based) in place.
    void riscrivi(const QString &file, int k, const QByteArray &record) const
    {
        QFile f(percorso(file));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(qint64(k - 1) * record.size()));
        f.write(record);
    }

    FinestraFinta *bersaglio(const QString &nome, const QStringList &controlli) const
    {
        auto *w = new FinestraFinta(controlli);
        Finestre::registra(nome, w);
        return w;
    }
};
