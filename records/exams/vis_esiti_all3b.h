#pragma once

// The Allegato 3B outcomes of a visit (VIS_ESITI_A3B): the drug confirmation test (date,
// laboratory, outcome 0 not given, 1 positive "P", 2 negative "N"), the alcohol unfitness
// text, and the referrals and confirmed dependences (three-state: 0 not given, 1 yes "S",
// 2 no "N"), counted by the yearly Allegato 3B communication.

#include "core/filters/filtri_visita.h"
#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Esiti_All3b : public TR_EsameVisita<TR_Vis_Esiti_All3b>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_ESITI_A3B";
    static constexpr int LunghezzaTesto = 50;
    // COD_VIS, COD_AZI, DRO_DAT_LAB, DRO_LABORAT, DRO_ESITO, ALC_MAN_NID, DRO_INV_SERT,
    // ALC_INV_CETO, DRO_CON_DIP, ALC_CON_DIP; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Esiti_All3b> &Colonne();
    // The eight outcomes with their controls on the visit window, in table order; the
    // columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Esiti_All3b>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Esiti_All3b(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Esiti_All3b() override;

    // No date is the null date (stored as the zero date); the texts keep 50 characters.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QDate GetDRO_DAT_LAB() const { return m_DRO_DAT_LAB; }
    void SetDRO_DAT_LAB(const QDate &v) { m_DRO_DAT_LAB = v; }
    QString GetDRO_LABORAT() const { return m_DRO_LABORAT; }
    void SetDRO_LABORAT(const QString &v) { m_DRO_LABORAT = Taglia(&TR_Vis_Esiti_All3b::m_DRO_LABORAT, v); }
    int GetDRO_ESITO() const { return m_DRO_ESITO; }
    void SetDRO_ESITO(int v) { m_DRO_ESITO = v; }
    QString GetALC_MAN_NID() const { return m_ALC_MAN_NID; }
    void SetALC_MAN_NID(const QString &v) { m_ALC_MAN_NID = Taglia(&TR_Vis_Esiti_All3b::m_ALC_MAN_NID, v); }
    int GetDRO_INV_SERT() const { return m_DRO_INV_SERT; }
    void SetDRO_INV_SERT(int v) { m_DRO_INV_SERT = v; }
    int GetALC_INV_CETO() const { return m_ALC_INV_CETO; }
    void SetALC_INV_CETO(int v) { m_ALC_INV_CETO = v; }
    int GetDRO_CON_DIP() const { return m_DRO_CON_DIP; }
    void SetDRO_CON_DIP(int v) { m_DRO_CON_DIP = v; }
    int GetALC_CON_DIP() const { return m_ALC_CON_DIP; }
    void SetALC_CON_DIP(int v) { m_ALC_CON_DIP = v; }

    // Copies every differing field, each with its line in the log when one is given; 2
    // when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Esiti_All3b &importato, QStringList *log);
    // The eight children of "esitoAllegato3b"; no date is written as the zero date.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children: a date that is
    // empty, the zero date or no date at all reads as no date, unknown letters as 0.
    static std::unique_ptr<TR_Vis_Esiti_All3b> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                        int codiceVisita, core::Database *db = nullptr);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QDate m_DRO_DAT_LAB;
    QString m_DRO_LABORAT;
    int m_DRO_ESITO = 0;
    QString m_ALC_MAN_NID;
    int m_DRO_INV_SERT = 0;
    int m_ALC_INV_CETO = 0;
    int m_DRO_CON_DIP = 0;
    int m_ALC_CON_DIP = 0;
};

class TRL_Vis_Esiti_All3b : public TRL_EsameVisita<TR_Vis_Esiti_All3b>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
    // The rows of the filter (company, positives only: a positive drug outcome or an
    // alcohol unfitness text), in the database's order; exactly one with esattamenteUno,
    // else at least one.
    [[nodiscard]] bool CaricaPositivi(const core::TFiltro_Esiti_All_3B &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
