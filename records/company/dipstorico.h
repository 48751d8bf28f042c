#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_dipendente.h"

#include <QDate>
#include <QString>

#include <pugixml.hpp>

#include <memory>

// The dated history of an employee (DIP_STORICO): each row holds the personal data that
// change over time, valid from DAT_STO until the employee's next row. Keyed by employee,
// company and day, set by the caller.
namespace vorkan::records {

// Text columns with the width the record keeps (0: unbounded), in value-list order.
#define VORKAN_TESTI_STORICO(X)                                                                                       \
    X(IND_DIP, 50)                                                                                                    \
    X(COM_DIP, 60)                                                                                                    \
    X(PRO_DIP, 2)                                                                                                     \
    X(CAP_DIP, 5)                                                                                                     \
    X(NUM_DOC, 20)                                                                                                    \
    X(TELEFON, 15)                                                                                                    \
    X(MED_CUR, 50)                                                                                                    \
    X(MED_COM, 30)                                                                                                    \
    X(MED_PRV, 2)                                                                                                     \
    X(MED_VIA, 30)                                                                                                    \
    X(MED_TEL, 15)                                                                                                    \
    X(EMAIL, 255)                                                                                                     \
    X(ULT_DES_MAN, 255)                                                                                               \
    X(ULT_DES_MAN_2, 255)                                                                                             \
    X(IND_DOM, 0)                                                                                                     \
    X(COM_DOM, 0)                                                                                                     \
    X(PRO_DOM, 0)                                                                                                     \
    X(CAP_DOM, 0)                                                                                                     \
    X(DOC_RIL_DA, 0)

// Coded columns (code-table codes) and job roles.
#define VORKAN_CODICI_STORICO(X)                                                                                      \
    X(TIP_DOC)                                                                                                        \
    X(STA_CIV)                                                                                                        \
    X(TIP_LAV)                                                                                                        \
    X(DET_TIP_LAV)                                                                                                    \
    X(MANSION)                                                                                                        \
    X(MANSION1)                                                                                                       \
    X(MANSION2)

class TR_Dip_Storico : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"DIP_STORICO";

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
#define VORKAN_ACCESSO_TESTO(nome, larghezza)                                                                         \
    QString Get##nome() const { return m_##nome; }                                                                    \
    void Set##nome(const QString &v);
    VORKAN_TESTI_STORICO(VORKAN_ACCESSO_TESTO)
#undef VORKAN_ACCESSO_TESTO
#define VORKAN_ACCESSO_CODICE(nome)                                                                                   \
    int Get##nome() const { return m_##nome; }                                                                        \
    void Set##nome(int v) { m_##nome = v; }
    VORKAN_CODICI_STORICO(VORKAN_ACCESSO_CODICE)
#undef VORKAN_ACCESSO_CODICE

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

    // Adds the children of a "dipendenteStorico" element: dates dd/mm/yyyy
    // ("30/12/1899" when not set), coded columns by their descriptions.
    void EsportaXML(pugi::xml_node elemento);

    // The thirty-one columns; COD_DIP in states 1 and 2 only.
    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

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
#define VORKAN_MEMBRO_TESTO(nome, larghezza) QString m_##nome;
    VORKAN_TESTI_STORICO(VORKAN_MEMBRO_TESTO)
#undef VORKAN_MEMBRO_TESTO
#define VORKAN_MEMBRO_CODICE(nome) int m_##nome = 0;
    VORKAN_CODICI_STORICO(VORKAN_MEMBRO_CODICE)
#undef VORKAN_MEMBRO_CODICE
};

class TRL_Dip_Storico : public core::TMyRecordListOf<TR_Dip_Storico>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // The employee's (filter's code), the company's, the exact day's and the rows valid
    // at the filter's validity day, newest first.
    bool Carica(const core::TFiltroDipendente &filtro, bool unico);
    // Deletes the loaded rows one by one; the result of the last delete, false when
    // nothing matched or the filter names neither employee nor company.
    bool EliminaPerFiltro(const core::TFiltroDipendente &filtro);
    // The first loaded row of the filter's company, employee and day.
    TR_Dip_Storico *Cerca(const core::TFiltroDipStorico &filtro);
};

} // namespace vorkan::records
