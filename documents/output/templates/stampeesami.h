#pragma once

#include <QDate>
#include <QString>

namespace vorkan::records {
class TR_Visita;
class TR_Vis_Arti_Superiori;
class TR_Vis_Audit;
class TR_Vis_Dis_Nasali;
class TR_Vis_QueLavNot;
class TR_Vis_QueMusSch;
class TR_Vis_Questionario_AGE;
class TR_Vis_Questionario_VDT;
class TR_Vis_Rachide;
class TR_Vis_Test_Droghe;
class TR_Vis_Titmus;
class TR_Vis_Vestibolare;
class TR_Vis_Visiotest;
class TR_Vis_VisMed_Droghe;
} // namespace vorkan::records

// The documents of a visit's exam record filled into their templates: a missing record
// shows "La visita non è stata trovata in archivio.", a missing template its own text; the
// save-document dialog asks where the document goes (cancelled: nothing), the record's
// bookmark lines fill the template, and the written document is previewed (only on
// request where the member takes anteprima). The employee and the visit date are those of
// the record's visit: the dialog's employee and the proposed name's date.
namespace vorkan::documents {

void StampaTitmus(records::TR_Vis_Titmus *esame, int dipendente, const QDate &dataVisita, const QString &noteVisita);
void StampaVisiotest(records::TR_Vis_Visiotest *esame, int dipendente, const QDate &dataVisita);
// 67 the spine questionnaire, 95 its reduced form.
void StampaRachide(records::TR_Vis_Rachide *esame, int dipendente, const QDate &dataVisita, int codice);
void StampaQuestionarioDisturbiNasali(records::TR_Vis_Dis_Nasali *esame, int dipendente, const QDate &dataVisita,
                                      int codice);
// 29 AUDIT, 30 AUDIT-C.
void StampaAudit(records::TR_Vis_Audit *esame, int dipendente, const QDate &dataVisita, int codice);
// Kind 20; with OpenOffice set it fills the OpenOffice template.
void StampaTestDroghe(records::TR_Vis_Test_Droghe *esame, int dipendente, const QDate &dataVisita);
void StampaVisitaSostanzeStupefacenti(records::TR_Vis_VisMed_Droghe *esame, int dipendente, const QDate &dataVisita);
void StampaVerbalePrelievoConsenso(records::TR_Vis_Test_Droghe *esame, int dipendente, bool anteprima,
                                   const QDate &dataVisita);
void StampaQuestionarioArtiSuperiori(records::TR_Vis_Arti_Superiori *esame, int dipendente, bool anteprima,
                                     const QDate &dataVisita);
// Kind 63, with the ergophthalmological assessment kind 80 on its own template.
void StampaQuestionarioVdt(records::TR_Vis_Questionario_VDT *esame, int dipendente, const QDate &dataVisita,
                           bool valutazioneErgoftalmologica);
void StampaQuestionarioAge(records::TR_Vis_Questionario_AGE *esame, int dipendente, const QDate &dataVisita);
void StampaVestibolare(records::TR_Vis_Vestibolare *esame, int dipendente, const QDate &dataVisita);
void StampaQuestionarioLavoroNotturno(records::TR_Vis_QueLavNot *esame, int dipendente, const QDate &dataVisita);
void StampaQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch *esame, int dipendente, const QDate &dataVisita);
// Kind 28, on the visit.
void StampaCertificatoMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita);
// Kind 33, on the visit, for the disease the user chose (empty for none).
void StampaDenunciaMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita,
                                         const QString &malattia);

} // namespace vorkan::documents
