#include "records/exams/vis_titmus.h"

#include "core/base/conversioni.h"
#include "core/identity/ricerche.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

namespace {

class Righe
{
public:
    explicit Righe(QStringList &righe)
        : m_righe(righe)
    { }
    // "chiave=X" when the answer is yes; nothing otherwise.
    void X(const char *chiave, bool si)
    {
        if (si)
            m_righe << QString::fromLatin1(chiave) + u"=X"_qs;
    }
    // "prefisso" + n + "=X" for each true position n from 1; a group shorter than the
    // count has no more positions.
    void Posizioni(const char *prefisso, const QList<bool> &gruppo, int quante)
    {
        for (int i = 0; i < quante && i < gruppo.size(); ++i)
            if (gruppo[i])
                m_righe << QString::fromLatin1(prefisso) + QString::number(i + 1) + u"=X"_qs;
    }
    // The keys of the group's positions, one by one.
    void Posizioni(std::initializer_list<const char *> chiavi, const QList<bool> &gruppo)
    {
        int i = 0;
        for (const char *chiave : chiavi) {
            X(chiave, i < gruppo.size() && gruppo[i]);
            ++i;
        }
    }
    void Valore(const char *chiave, const QString &valore) { m_righe << QString::fromLatin1(chiave) + u'=' + valore; }
    void Valore(const char *chiave, int valore) { Valore(chiave, QString::number(valore)); }

private:
    QStringList &m_righe;
};

} // namespace

void TR_Vis_Titmus::ValoriStampa(bool comuneTitolare, QStringList &righe, const QString &noteVisita)
{
    Righe r(righe);
    r.X("TL_vb4cubi", m_TL_VB_4CUBI);
    r.X("TL_vb2cubi", m_TL_VB_2CUBI);
    r.X("TL_vb3cubi", m_TL_VB_3CUBI);
    r.X("TL_vbbuona", m_TL_VB_BUONA);
    r.X("TL_vbalterata", m_TL_VB_ALTER);
    r.X("TL_vbipermetropia1si", m_TL_VB_IPER_SI);
    r.X("TL_vbipermetropia1no", m_TL_VB_IPER_NO);
    r.Posizioni("TL_ab", m_TL_AB_VALORI, 12);
    r.Valore("TL_abvisus", m_TL_AB_VISUS);
    r.Posizioni("TL_odx", m_TL_ODX_VALORI, 12);
    r.Valore("TL_odxvisus", m_TL_ODX_VISUS);
    r.Posizioni("TL_osx", m_TL_OSX_VALORI, 12);
    r.Valore("TL_osxvisus", m_TL_OSX_VISUS);
    r.Posizioni({"TL_ste1b", "TL_ste2sx", "TL_ste3b", "TL_ste4a", "TL_ste5a", "TL_ste6sx", "TL_ste7dx", "TL_ste8sx",
                 "TL_ste9dx"},
                m_TL_STE_VALORI);
    r.X("TL_stebuona", m_TL_STE_BUONA);
    r.X("TL_stealterata", m_TL_STE_ALTER);
    // Position 7 of the colours is stored but never printed.
    r.Posizioni({"TL_cola12", "TL_colb5", "TL_colc26", "TL_cold6", "TL_cole16", "TL_colf"}, m_TL_COL_VALORI);
    r.X("TL_colbuona", m_TL_COL_BUONA);
    r.X("TL_colsufficiente", m_TL_COL_SUFF);
    r.X("TL_colinsufficiente", m_TL_COL_INSUFF);
    r.X("TL_coldubbia", m_TL_COL_DUBBIA);
    r.Posizioni("TL_fov", m_TL_FOV_VALORI, 7);
    r.X("TL_foviperfsx", m_TL_FOV_IP_SX);
    r.X("TL_fovortof", m_TL_FOV_ORTOF);
    r.X("TL_foviperfdx", m_TL_FOV_IP_DX);
    r.Posizioni("TL_fol", m_TL_FOL_VALORI, 15);
    r.X("TL_folesof", m_TL_FOL_ESOF);
    r.X("TL_folortof", m_TL_FOL_ORTOF);
    r.X("TL_folexof", m_TL_FOL_EXOF);

    r.X("TV_vb4cubi", m_TV_VB_4CUBI);
    r.X("TV_vb2cubi", m_TV_VB_2CUBI);
    r.X("TV_vb3cubi", m_TV_VB_3CUBI);
    r.X("TV_vbbuona", m_TV_VB_BUONA);
    r.X("TV_vbalterata", m_TV_VB_ALTER);
    r.Posizioni("TV_ab", m_TV_AB_VALORI, 12);
    r.Valore("TV_abvisus", m_TV_AB_VISUS);
    r.Posizioni("TV_odx", m_TV_ODX_VALORI, 12);
    r.Valore("TV_odxvisus", m_TV_ODX_VISUS);
    r.Posizioni("TV_osx", m_TV_OSX_VALORI, 12);
    r.Valore("TV_osxvisus", m_TV_OSX_VISUS);
    r.Posizioni({"TV_ste1b", "TV_Fste2sx", "TV_ste3b", "TV_ste4a", "TV_ste5a", "TV_ste6sx", "TV_ste7dx", "TV_ste8sx",
                 "TV_ste9dx"},
                m_TV_STE_VALORI);
    r.X("TV_stebuona", m_TV_STE_BUONA);
    r.X("TV_stealterata", m_TV_STE_ALTER);
    r.Posizioni({"TV_cola12", "TV_colb5", "TV_colc26", "TV_cold6", "TV_cole16", "TV_colf"}, m_TV_COL_VALORI);
    r.X("TV_colbuona", m_TV_COL_BUONA);
    r.X("TV_colsufficiente", m_TV_COL_SUFF);
    r.X("TV_colinsufficiente", m_TV_COL_INSUFF);
    r.X("TV_coldubbia", m_TV_COL_DUBBIA);
    r.Posizioni("TV_fov", m_TV_FOV_VALORI, 7);
    r.X("TV_foviperfsx", m_TV_FOV_IP_SX);
    r.X("TV_fovortof", m_TV_FOV_ORTOF);
    r.X("TV_foviperfdx", m_TV_FOV_IP_DX);
    r.Posizioni("TV_fol", m_TV_FOL_VALORI, 15);
    r.X("TV_folesof", m_TV_FOL_ESOF);
    r.X("TV_folortof", m_TV_FOL_ORTOF);
    r.X("TV_folexof", m_TV_FOL_EXOF);

    r.X("TI_dis2050", m_TI_DIS_2050);
    r.X("TI_dis2257", m_TI_DIS_2257);
    r.X("TI_dis2566", m_TI_DIS_2666);
    r.X("TI_dis3180", m_TI_DIS_3180);
    r.X("TI_dis40100", m_TI_DIS_40100);
    r.Posizioni("TI_ab", m_TI_AB_VALORI, 12);
    r.Valore("TI_abvisus", m_TI_AB_VISUS);
    r.Posizioni("TI_odx", m_TI_ODX_VALORI, 12);
    r.Valore("TI_odxvisus", m_TI_ODX_VISUS);
    r.Posizioni("TI_osx", m_TI_OSX_VALORI, 12);
    r.Valore("TI_osxvisus", m_TI_OSX_VISUS);

    r.X("CV_tdx85", m_CV_TDX_85);
    r.X("CV_tdx70", m_CV_TDX_70);
    r.X("CV_tdx55", m_CV_TDX_55);
    r.X("CV_tdxnasale45", m_CV_TDX_45);
    r.Valore("CV_tdxtotale", m_CV_TDX_TOT);
    r.X("CV_tsx85", m_CV_TSX_85);
    r.X("CV_tsx70", m_CV_TSX_70);
    r.X("CV_tsx55", m_CV_TSX_55);
    r.X("CV_tsxnasale45", m_CV_TSX_45);
    r.Valore("CV_tsxtotale", m_CV_TSX_TOT);
    r.Valore("CV_bintotale", m_CV_BIN_TOT);
    r.X("CV_sufficiente", m_CV_SUFF);
    r.X("CV_insufficiente", m_CV_INSUFF);
    r.X("VI_normale", m_VISUS_NORM);
    r.X("VI_diflieve", m_VISUS_DIF_L);
    r.X("VI_difimportante", m_VISUS_DIF_I);
    r.X("VI_difgrave", m_VISUS_DIF_G);
    r.Valore("lenticontatto", core::ConvertiBooleanoInSiNo(m_LENTI_CONTATTO));
    r.Valore("occhiali", core::ConvertiBooleanoInSiNo(m_OCCHIALI));
    r.Valore("tipoocchiali", core::GetDescrizioneLentiTitmus(m_TIPO_OCCHIALI));
    r.Valore("TL_note", m_TL_NOTE);
    r.Valore("TL_abnote", m_TL_AB_NOTE);
    r.Valore("TL_odxnote", m_TL_ODX_NOTE);
    r.Valore("TL_osxnote", m_TL_OSX_NOTE);
    r.Valore("TV_note", m_TV_NOTE);
    r.Valore("TV_abnote", m_TV_AB_NOTE);
    r.Valore("TV_odxnote", m_TV_ODX_NOTE);
    r.Valore("TV_osxnote", m_TV_OSX_NOTE);
    r.Valore("TI_note", m_TI_NOTE);
    r.Valore("TI_abnote", m_TI_AB_NOTE);
    r.Valore("TI_odxnote", m_TI_ODX_NOTE);
    r.Valore("TI_osxnote", m_TI_OSX_NOTE);
    r.Valore("notevisita", noteVisita);

    core::Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    r.Valore("datavisita", DataDocumento(visita->GetDAT_VIS()));
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false);
    r.Valore("nomedottore", titolare.nome);
    r.Valore("specializzazione", titolare.qualifica);
    r.Valore("secondariga", titolare.secondaRiga);
    const auto aziende = AziendaStampa(m_COD_AZI, db);
    r.Valore("nomeazienda", aziende ? aziende->GetCorrente()->GetNOM_AZI() : QString());
    const auto dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
    TR_Dipendente *dipendente = dipendenti ? dipendenti->GetCorrente() : nullptr;
    if (dipendente)
        r.Valore("nomedipendente", dipendente->GetNOM_DIP());
    // No employee, no town of issue, not even the practice's.
    r.Valore("comuneStampa", dipendente ? ComuneEmissione(comuneTitolare, dipendente) : QString());
    r.Valore("firmadottore", u"Dr. "_qs + visita->GetFIRMA().trimmed());
}

} // namespace vorkan::records
