#pragma once

#include "core/filters/visibilitavisite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// The company exchange document: root "aziende" with the companies, then the practice
// settings and the code tables when asked.
namespace vorkan::exchange {

// In the program's temporary folder: the company's name cleaned for a file name, without
// dots, and ".xml"; "azienda_" and the current time as "yyyy MM dd hh mm ss zzz" when no
// single company has the code. nullptr is the data module's database.
QString NomeFileXmlAzienda(int codiceAzienda, core::Database *db = nullptr);

struct OpzioniEsportazioneAziende {
    // What the company's element holds (see records::OpzioniScritturaXML).
    bool conSottoRecord = false;
    bool conStabilimenti = false;
    bool conReparti = false;
    bool conDipendenti = false;
    // The sites and departments written; empty: all.
    QList<int> stabilimenti;
    QList<int> reparti;
    // Empty: NomeFileXmlAzienda.
    QString file;
    bool conTabelle = false;
    bool conPersonalizzazioni = false;
    // Each optional; without an error list the export keeps its own.
    records::GrigliaEsiti *griglia = nullptr;
    QStringList *log = nullptr;
    QStringList *errori = nullptr;
    // The closing message: with errors always, without them only when no log is given.
    bool mostraMessaggio = false;
    // The visits and services the file carries: the main window's export the user's; the
    // backup, the copy between databases and the slave package every one.
    core::VisibilitaVisite visibilita = core::VisibilitaUtenteCorrente();
};

// Writes the company of that code (exactly one row, else none) with what the options ask
// into the file, which it replaces, UTF-8 with its declaration, with its section titles in
// the log. A failure inside the company leaves its element as far as it was written and
// adds its line to the errors; the file is saved in any case, and the progress display
// closed.
void EsportaAziendeXml(int codiceAzienda, const OpzioniEsportazioneAziende &opzioni, core::Database *db = nullptr);

} // namespace vorkan::exchange
