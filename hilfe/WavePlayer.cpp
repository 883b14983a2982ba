// Plays a WAV file once, on a thread of its own.
#include "hilfe/WavePlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <iostream>

namespace hilfe {

namespace {

QAudioFormat alsAudioFormat(const WavFormat &wav)
{
    QAudioFormat format;
    format.setSampleRate(wav.abtastrate);
    format.setChannelCount(wav.kanaele);
    switch (wav.art) {
    case WavFormat::Abtastwert::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case WavFormat::Abtastwert::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case WavFormat::Abtastwert::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case WavFormat::Abtastwert::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

// The thread has no event loop of its own; the sound output's timers run here.
void kurzWarten()
{
    QThread::msleep(10);
    QCoreApplication::processEvents();
}

bool laeuft(const QAudioSink &leitung)
{
    return leitung.state() != QAudio::StoppedState && leitung.error() != QAudio::OpenError
        && leitung.error() != QAudio::IOError && leitung.error() != QAudio::FatalError;
}

// Writes the whole block, as fast as the output takes it.
void schreibe(const QAudioSink &leitung, QIODevice &eingang, const QByteArray &block)
{
    for (qint64 geschrieben = 0; geschrieben < block.size();) {
        const qint64 anzahl = eingang.write(block.constData() + geschrieben, block.size() - geschrieben);
        if (anzahl < 0 || !laeuft(leitung))
            throw WavFehler("writing to the sound output failed");
        geschrieben += anzahl;
        if (anzahl == 0)
            kurzWarten();
    }
}

} // namespace

WavePlayer::WavePlayer(QString filename, QObject *parent) : WavePlayer(std::move(filename), NORMAL, parent) {}

WavePlayer::WavePlayer(QString filename, int curPosition, QObject *parent)
    : QThread(parent), m_filename(std::move(filename)), m_curPosition(curPosition)
{
}

std::optional<Seite> WavePlayer::seiteFuer(int curPosition)
{
    switch (curPosition) {
    case LEFT:
        return Seite::Links;
    case RIGHT:
        return Seite::Rechts;
    default:
        return std::nullopt;
    }
}

void WavePlayer::run()
{
    if (!QFileInfo::exists(m_filename)) {
        std::cerr << "Wave file not found: " << m_filename.toStdString() << std::endl;
        return;
    }
    try {
        spiele();
    } catch (const std::exception &fehler) {
        std::cerr << m_filename.toStdString() << ": " << fehler.what() << std::endl;
    }
}

void WavePlayer::spiele()
{
    QFile datei(m_filename);
    if (!datei.open(QIODevice::ReadOnly))
        throw WavFehler("cannot be opened: " + datei.errorString().toStdString());
    WavDatei wav(datei);
    const std::optional<Seite> seite =
        Stereoseite::moeglich(wav.format()) ? seiteFuer(m_curPosition) : std::nullopt;
    const WavFormat ausgabe = seite ? Stereoseite::ausgabeFormat(wav.format()) : wav.format();

    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull())
        throw WavFehler("no sound output");
    const QAudioFormat format = alsAudioFormat(ausgabe);
    if (!geraet.isFormatSupported(format))
        throw WavFehler("the sound output cannot play this format");
    QAudioSink leitung(geraet, format);
    QIODevice *eingang = leitung.start();
    if (!eingang || !laeuft(leitung))
        throw WavFehler("the sound output cannot be opened");
    QElapsedTimer uhr;
    uhr.start();

    qint64 frames = 0;
    for (QByteArray block = wav.lies(EXTERNAL_BUFFER_SIZE); !block.isEmpty();
         block = wav.lies(EXTERNAL_BUFFER_SIZE)) {
        if (seite)
            block = Stereoseite::aufSeite(block, wav.format(), *seite);
        schreibe(leitung, *eingang, block);
        frames += block.size() / ausgabe.bytesProFrame();
    }

    // Drain: the output falls idle once it has played everything; it cannot be
    // done before the sound's own length, and a second more is enough for any
    // output's latency.
    const qint64 dauerMs = frames * 1000 / ausgabe.abtastrate;
    while (laeuft(leitung) && uhr.elapsed() < dauerMs + 1000
           && (leitung.state() != QAudio::IdleState || uhr.elapsed() < dauerMs))
        kurzWarten();
    leitung.stop();
}

} // namespace hilfe
