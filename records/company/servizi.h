#pragma once

#include "core/base/money.h"
#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// Services rendered to a company besides visits (AZ_SERVIZI): one of a kind per company
// and day, with quantity, hours, price, the invoice that billed it, the due date of the
// next one and the doctor who signed it.
namespace vorkan::records {

class TR_Azi_Servizi : public core::RecordConColonne<TR_Azi_Servizi>
{
public:
    static constexpr auto Tabella = u"AZ_SERVIZI";
    static constexpr int LunghezzaNUM_FAT = 10;
    static constexpr int LunghezzaFIRMA = 70;
    static const core::TabellaColonne<TR_Azi_Servizi> &Colonne();

    explicit TR_Azi_Servizi(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azi_Servizi() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCOD_SER() const { return m_COD_SER; }
    void SetCOD_SER(int v) { m_COD_SER = v; }
    QDate GetDAT_SER() const { return m_DAT_SER; }
    void SetDAT_SER(const QDate &v) { m_DAT_SER = v; }
    int GetNUM_SER() const { return m_NUM_SER; }
    void SetNUM_SER(int v) { m_NUM_SER = v; }
    double GetORE_SER() const { return m_ORE_SER; }
    void SetORE_SER(double v) { m_ORE_SER = v; }
    core::Money GetPRZ_SER() const { return m_PRZ_SER; }
    void SetPRZ_SER(const core::Money &v) { m_PRZ_SER = v; }
    int GetIVA_SER() const { return m_IVA_SER; }
    void SetIVA_SER(int v) { m_IVA_SER = v; }
    QString GetNOT_SER() const { return m_NOT_SER; }
    void SetNOT_SER(const QString &v) { m_NOT_SER = v; }
    QString GetNUM_FAT() const { return m_NUM_FAT; }
    void SetNUM_FAT(const QString &v) { m_NUM_FAT = Taglia(&TR_Azi_Servizi::m_NUM_FAT, v); }
    int GetANN_FAT() const { return m_ANN_FAT; }
    void SetANN_FAT(int v) { m_ANN_FAT = v; }
    // Due date of the next such service; null when not set.
    QDate GetDAT_SCA() const { return m_DAT_SCA; }
    void SetDAT_SCA(const QDate &v) { m_DAT_SCA = v; }
    QString GetFIRMA() const { return m_FIRMA; }
    void SetFIRMA(const QString &v) { m_FIRMA = Taglia(&TR_Azi_Servizi::m_FIRMA, v); }

    // The company-service entry of COD_SER, owned by the row and read again on every
    // call; empty when there is no single such entry. Its description is the service's name.
    core::TR_ServizioAzienda *GetServizio();

    // Adds the children of the exchange's `servizio` element to it, in their order: the
    // service's name (empty when the code has no entry), the amounts with a decimal comma,
    // dates dd/mm/yyyy. False, with nothing added and the reason as last error, when the
    // code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node elemento);
    // A new service (state 1) of the company from its element: the service is the company
    // service of that name, created when there is none (a failure is the new record's
    // last error; an empty name leaves COD_SER 0); empty, "30/12/1899" or a text that is
    // not a date is no date, a number that does not read is 0.
    static std::unique_ptr<TR_Azi_Servizi> LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                    core::Database *db = nullptr);
    // Copies into `memorizzato` every field of `importato` that differs, with its line
    // (when righe is given); 2 when something changed, 1 otherwise. Notes count as equal
    // whatever their line ends (CR LF or LF).
    static int ConfrontaImportazione(TR_Azi_Servizi &memorizzato, const TR_Azi_Servizi &importato, QStringList *righe);

private:
    std::unique_ptr<core::TR_ServizioAzienda> m_servizio;
    int m_COD_AZI = 0;
    int m_COD_SER = 0;
    QDate m_DAT_SER;
    int m_NUM_SER = 0;
    double m_ORE_SER = 0;
    core::Money m_PRZ_SER;
    int m_IVA_SER = 0;
    QString m_NOT_SER;
    QString m_NUM_FAT;
    int m_ANN_FAT = 0;
    QDate m_DAT_SCA;
    QString m_FIRMA;
};

class TRL_Azi_Servizi : public core::TMyRecordListOf<TR_Azi_Servizi>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM AZ_SERVIZI with the filter's terms, in no order.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaServizi &filtro, bool unico);
    // The services of the company of the filter's code that the logged-in user sees.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // The services of the company that the visibility shows.
    [[nodiscard]] bool CaricaPerAzienda(int codiceAzienda, const core::VisibilitaVisite &visibilita);
    // Deletes the company's services one by one, every doctor's; the result of the last
    // delete, false when there was none or the filter names no company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The company window's save: in one unit of work the company's stored services that
    // the logged-in user sees go (another doctor's stay) and every row of this list is
    // inserted for the company. Any failure leaves the
    // stored rows as they were, and is false with its reason as last error.
    [[nodiscard]] bool SalvaPerAzienda(int codiceAzienda);
    // The first loaded service with the filter's company, service and exact day.
    TR_Azi_Servizi *Cerca(const core::TFiltroAziendaServizi &filtro) const;
};

} // namespace vorkan::records
