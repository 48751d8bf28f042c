#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_dipendente.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// The dated history of an employee (DIP_STORICO): each row holds the personal data that
// change over time, valid from DAT_STO until the employee's next row. Keyed by employee,
// company and day, set by the caller.
namespace vorkan::records {

class CacheCodici;
class CacheVoci;

class TR_Dip_Storico : public core::RecordConColonne<TR_Dip_Storico>
{
public:
    static constexpr auto Tabella = u"DIP_STORICO";
    static const core::TabellaColonne<TR_Dip_Storico> &Colonne();

    explicit TR_Dip_Storico(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Dip_Storico() override;

    QDate GetDAT_STO() const { return m_DAT_STO; }
    void SetDAT_STO(const QDate &v) { m_DAT_STO = v; }
    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QDate GetDOC_DT_RIL() const { return m_DOC_DT_RIL; }
    void SetDOC_DT_RIL(const QDate &v) { m_DOC_DT_RIL = v; }
    QDate GetDOC_DT_SCAD() const { return m_DOC_DT_SCAD; }
    void SetDOC_DT_SCAD(const QDate &v) { m_DOC_DT_SCAD = v; }
#define VORKAN_TESTO_STORICO(nome)                                                                                     \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = Taglia(&TR_Dip_Storico::m_##nome, v); }
    VORKAN_TESTO_STORICO(IND_DIP)
    VORKAN_TESTO_STORICO(COM_DIP)
    VORKAN_TESTO_STORICO(PRO_DIP)
    VORKAN_TESTO_STORICO(CAP_DIP)
    VORKAN_TESTO_STORICO(NUM_DOC)
    VORKAN_TESTO_STORICO(TELEFON)
    VORKAN_TESTO_STORICO(MED_CUR)
    VORKAN_TESTO_STORICO(MED_COM)
    VORKAN_TESTO_STORICO(MED_PRV)
    VORKAN_TESTO_STORICO(MED_VIA)
    VORKAN_TESTO_STORICO(MED_TEL)
    VORKAN_TESTO_STORICO(EMAIL)
    VORKAN_TESTO_STORICO(ULT_DES_MAN)
    VORKAN_TESTO_STORICO(ULT_DES_MAN_2)
    VORKAN_TESTO_STORICO(IND_DOM)
    VORKAN_TESTO_STORICO(COM_DOM)
    VORKAN_TESTO_STORICO(PRO_DOM)
    VORKAN_TESTO_STORICO(CAP_DOM)
    VORKAN_TESTO_STORICO(DOC_RIL_DA)
#undef VORKAN_TESTO_STORICO
    // Code-table codes: document kind, marital status, contract and its detail, and the
    // main, second and third job roles.
#define VORKAN_CODICE_STORICO(nome)                                                                                    \
    int Get##nome() const { return m_##nome; }                                                                         \
    void Set##nome(int v) { m_##nome = v; }
    VORKAN_CODICE_STORICO(TIP_DOC)
    VORKAN_CODICE_STORICO(STA_CIV)
    VORKAN_CODICE_STORICO(TIP_LAV)
    VORKAN_CODICE_STORICO(DET_TIP_LAV)
    VORKAN_CODICE_STORICO(MANSION)
    VORKAN_CODICE_STORICO(MANSION1)
    VORKAN_CODICE_STORICO(MANSION2)
#undef VORKAN_CODICE_STORICO

    // Code-table lookups, reloaded on every call (read their DESCRIZ).
    core::TR_TipoDocumento *GetTipoDocumento();
    core::TR_TipoLavoro *GetTipoLavoro();
    core::TR_DettaglioTipoLavoro *GetDettaglioTipoLavoro();
    core::TR_StatoCivile *GetStatoCivile();
    core::TR_Mansione *GetMansione();
    core::TR_Mansione *GetMansioneSec1();
    core::TR_Mansione *GetMansioneSec2();
    // The main job role's name, then ", " and the names of the second and third when set.
    QString GetDescrizioniMansioni();
    // The street, house number and upper-cased letter after it of IND_DIP, as the exports
    // that want the residence in parts need it (SeparaIndirizzo).
    QString GetViaResidenza() const;
    QString GetCivicoResidenza() const;
    QString GetEsponenteResidenza() const;

    // Adds the children of a "dipendenteStorico" element: dates dd/mm/yyyy
    // ("30/12/1899" when not set), coded columns by their descriptions (from the export's
    // cache when one is given; a code table it cannot read throws fb::Error).
    void EsportaXML(pugi::xml_node elemento, CacheVoci *cache = nullptr);
    // A new row (state 1) of the employee and company from its element: dates dd/mm/yyyy
    // or yyyy-mm-dd (empty, "30/12/1899" or not a date: none), texts cut to their widths,
    // coded columns from their descriptions, the entries added when new, through the
    // import's cache when one is given (a failure is the new record's last error).
    static std::unique_ptr<TR_Dip_Storico> ImportaXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                      core::Database *db, int codiceDipendente,
                                                      CacheCodici *codici = nullptr);
    // Copies into `memorizzato` every compared column of `importato` that differs, with
    // its line (when log is given); 2 when something changed, 1 otherwise. Employee,
    // company and day pair the rows and are not compared.
    static int ConfrontaAggiorna(TR_Dip_Storico &memorizzato, const TR_Dip_Storico &importato, QStringList *log);

    // The thirty-one columns, with the stored day as the DAT_STO key line.
    void LeggiRiga(const core::Riga &riga);

private:
    std::unique_ptr<core::TR_TipoDocumento> m_tipoDocumento;
    std::unique_ptr<core::TR_TipoLavoro> m_tipoLavoro;
    std::unique_ptr<core::TR_DettaglioTipoLavoro> m_dettaglioTipoLavoro;
    std::unique_ptr<core::TR_StatoCivile> m_statoCivile;
    std::unique_ptr<core::TR_Mansione> m_mansione;
    std::unique_ptr<core::TR_Mansione> m_mansione1;
    std::unique_ptr<core::TR_Mansione> m_mansione2;

    QDate m_DAT_STO;
    int m_COD_DIP = 0;
    int m_COD_AZI = 0;
    QDate m_DOC_DT_RIL;
    QDate m_DOC_DT_SCAD;
    QString m_IND_DIP, m_COM_DIP, m_PRO_DIP, m_CAP_DIP, m_NUM_DOC, m_TELEFON, m_MED_CUR, m_MED_COM, m_MED_PRV,
        m_MED_VIA, m_MED_TEL, m_EMAIL, m_ULT_DES_MAN, m_ULT_DES_MAN_2, m_IND_DOM, m_COM_DOM, m_PRO_DOM, m_CAP_DOM,
        m_DOC_RIL_DA;
    int m_TIP_DOC = 0, m_STA_CIV = 0, m_TIP_LAV = 0, m_DET_TIP_LAV = 0, m_MANSION = 0, m_MANSION1 = 0, m_MANSION2 = 0;
};

class TRL_Dip_Storico : public core::TMyRecordListOf<TR_Dip_Storico>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // The employee's (filter's code), the company's, the exact day's and the rows valid
    // at the filter's validity day, newest first.
    [[nodiscard]] bool Carica(const core::TFiltroDipendente &filtro, bool unico);
    // Deletes the loaded rows one by one; the result of the last delete, false when
    // nothing matched or the filter names neither employee nor company.
    [[nodiscard]] bool EliminaPerFiltro(const core::TFiltroDipendente &filtro);
    // The first loaded row of the filter's company, employee and day.
    TR_Dip_Storico *Cerca(const core::TFiltroDipStorico &filtro);
};

} // namespace vorkan::records
