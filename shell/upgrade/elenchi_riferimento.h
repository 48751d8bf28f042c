#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}

namespace vorkan::shell {

class ContestoAggiornamento;

// The file names of the two reference lists in the installation's data folder.
inline constexpr auto FileAteco = u"ateco2007.csv";
inline constexpr auto FileMalattieProfessionali = u"malattie_professionali.csv";

// Where the lists are read from: the installation's data folder (root + "data/")
// unless a test or a tool has set the files.
QString PercorsoAteco();
QString PercorsoMalattieProfessionali();
// Empty texts go back to the data folder.
void ImpostaPercorsiElenchi(const QString &ateco, const QString &malattie);

struct VoceAteco {
    QString codice;
    QString descrizione;
};
// The level-6 subcategories of ATECO 2007 (columns code, level, parent_code, title_it),
// descriptions in capitals, without 01.11.10 and 01.11.20.
std::optional<QList<VoceAteco>> LeggiAteco(const QString &percorso, QString &errore);

struct MalattiaProfessionale {
    QString COD_LIS, DES_LIS;
    int COD_GRP = 0;
    QString DES_GRP, COD_AGE, DES_AGE, DES_MAL, IDENT;
};
// The occupational-disease list: a header naming the eight columns COD_LIS, DES_LIS,
// COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL, IDENT (any order), one row per disease.
std::optional<QList<MalattiaProfessionale>> LeggiMalattieProfessionali(const QString &percorso, QString &errore);

// Completes ATECO_2007 / MAL_PROF_DM_11_12_2011 when they hold fewer rows than the
// list: the rows not yet present are inserted in one transaction (all or none). The
// message tells how many rows were added.
core::Esito CompletaAteco(core::Database &db, const QList<VoceAteco> &voci);
core::Esito CompletaMalattieProfessionali(core::Database &db, const QList<MalattiaProfessionale> &voci);

// An upgrade step's completion of MAL_PROF_DM_11_12_2011 from the list at percorso: a list
// that cannot be read is only noted, as the list is optional; a failed completion is the
// step's error.
void CompletaElencoMalattieProfessionali(ContestoAggiornamento &ctx, const QString &percorso);

} // namespace vorkan::shell
