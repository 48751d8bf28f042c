#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// The sites of a company (AZ_STABILIMENTI): each department lies in one site and
// inspections are made per site. New codes come from GEN_AZ_STABILIMENTI.
namespace vorkan::records {

struct OpzioniScritturaXML;

class TR_Azi_Stabilimento : public core::RecordConColonne<TR_Azi_Stabilimento>
{
public:
    static constexpr auto Tabella = u"AZ_STABILIMENTI";
    // COD_STA (0 on a plain insert: the trigger numbers the site), the six texts, COD_AZI.
    static const core::TabellaColonne<TR_Azi_Stabilimento> &Colonne();
    // The name of the company's main site.
    static constexpr auto NomeStabilimentoPrincipale = u"Stabilimento principale";

    explicit TR_Azi_Stabilimento(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_STA() const { return m_COD_STA; }
    // Also the key line: the site the record stands for.
    void SetCOD_STA(int v);
    QString GetDES_STA() const { return m_DES_STA; }
    void SetDES_STA(const QString &v) { m_DES_STA = v; }
    QString GetCOM_STA() const { return m_COM_STA; }
    void SetCOM_STA(const QString &v) { m_COM_STA = v; }
    QString GetPRO_STA() const { return m_PRO_STA; }
    void SetPRO_STA(const QString &v) { m_PRO_STA = v; }
    QString GetCAP_STA() const { return m_CAP_STA; }
    void SetCAP_STA(const QString &v) { m_CAP_STA = v; }
    QString GetIND_STA() const { return m_IND_STA; }
    void SetIND_STA(const QString &v) { m_IND_STA = v; }
    QString GetTEL_STA() const { return m_TEL_STA; }
    void SetTEL_STA(const QString &v) { m_TEL_STA = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // DES_STA, " - ", COM_STA, " (", PRO_STA, ") ", IND_STA.
    QString GetDescrizioneCompleta() const;
    // Each word's first four characters after a blank (a shorter word brings the blank
    // that ends it): " SEDE CENT" for SEDE CENTRALE; empty for an empty name.
    QString GetDescrizioneAbbreviata() const;

    // True when no other site of the company than codiceStabilimento carries the name;
    // false, logged, when the sites cannot be read.
    static bool IsDescrizioneUnica(int codiceAzienda, const QString &nome, int codiceStabilimento,
                                   core::Database *db = nullptr);
    // Appends "Data sopralluogo dd/mm/yyyy" per inspection of the site, "Reparto " + name
    // per department of the company on the site and "Numero dipendenti anno " + year per
    // head count of the site; true when none was appended.
    // A read that fails appends the database's message: the site is then not deletable.
    static bool IsEliminabile(int codiceAzienda, int codiceStabilimento, QStringList &riferimenti,
                              core::Database *db = nullptr);

    // Fills the exchange's `stabilimento` element: codice, the six texts, then with the
    // options' departments a `reparti` with their `reparto` elements (on the portable copy
    // and where the installation switch asks, only the departments changed, or holding
    // employees or visits changed, since the last export). Never throws: a failure ends
    // the element where it happened and adds "Stabilimento "<name>" occorso il seguente
    // errore: " and the reason to `errori`.
    void ScriviXML(pugi::xml_node stabilimento, const OpzioniScritturaXML &opzioni, QStringList &errori);
    // A new site (state 1) of the company from its element; the code only with
    // leggiCodice (0 when it is not a number). Departments are read by the caller.
    static std::unique_ptr<TR_Azi_Stabilimento> LeggiXML(const pugi::xml_node &stabilimento, int codiceAzienda,
                                                         core::Database *db, bool leggiCodice);
    // Copies into `memorizzato` every text of `importato` that differs (case counts),
    // with its line (when log is given); 2 when something changed, 1 otherwise.
    static int ConfrontaImportazione(TR_Azi_Stabilimento &memorizzato, const TR_Azi_Stabilimento &importato,
                                     QStringList *log);

private:
    int m_COD_STA = 0;
    QString m_DES_STA;
    QString m_COM_STA;
    QString m_PRO_STA;
    QString m_CAP_STA;
    QString m_IND_STA;
    QString m_TEL_STA;
    int m_COD_AZI = 0;
};

// The code of the company's one site of exactly that name; 0 when the name is empty, or
// none or several sites carry it. A failed read is logged and, with a record, becomes its
// last error.
int CodiceStabilimento(int codiceAzienda, const QString &nome, core::Database *db, core::TMyRecord *record = nullptr);
// The name of the company's site of that code; empty without exactly one (a failed read
// as above).
QString NomeStabilimento(int codiceAzienda, int codiceStabilimento, core::Database *db,
                         core::TMyRecord *record = nullptr);

class TRL_Azi_Stabilimento : public core::TMyRecordListOf<TR_Azi_Stabilimento>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM AZ_STABILIMENTI with company, site and exact name, ordered by DES_STA.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaStabilimento &filtro, bool unico);
    // The sites of the company of the filter's code (every site when it is 0), by name.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // The first loaded site of the filter's company with exactly the filter's name.
    TR_Azi_Stabilimento *Cerca(const core::TFiltroAziendaStabilimento &filtro) const;
};

} // namespace vorkan::records
