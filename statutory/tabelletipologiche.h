#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// INAIL's code table of the occupational diseases, TabelleTipologiche.xml: the
// descriptions of a disease and of its agent by list, group, agent and code. The file
// is INAIL's; the program reads it from the installation's data folder.
namespace vorkan::statutory {

struct MalattiaTabelleTipologiche {
    int codAgente = 0;
    int codGruppo = 0;
    QString codLst;
    QString codMalattia;
    QString descAgente;
    QString descMalattia;
};

// One load of the file, for every lookup of a run.
struct TabelleTipologiche {
    // Whether the file was found, well-formed and rooted at malattieProfessionali.
    bool caricata = false;
    // Why it was not loaded (the message for the user).
    QString errore;
    // The entries in file order; an entry whose codAgente or codGruppo is not a whole
    // number is left out with its line in avvisi.
    QList<MalattiaTabelleTipologiche> malattie;
    QStringList avvisi;
};

// The data folder's TabelleTipologiche.xml unless a test or a tool has set the file.
QString PercorsoTabelleTipologiche();
// An empty text goes back to the data folder.
void ImpostaPercorsoTabelleTipologiche(const QString &file);

// Reads the file, without document types or entity expansion (it comes from outside).
TabelleTipologiche CaricaTabelleTipologiche(const QString &file);

// The first entry of the loaded table with the agent and group as whole numbers ("01"
// is 1), the list and the code: its two descriptions. False with the message of the
// missing file, of the file not loaded or of the disease not found.
bool CercaMalattiaTabelleTipologiche(const TabelleTipologiche &tabelle, const QString &lista, const QString &gruppo,
                                     const QString &agente, const QString &codice, QString &descrizioneAgente,
                                     QString &descrizioneMalattia, QString &messaggio);

} // namespace vorkan::statutory
