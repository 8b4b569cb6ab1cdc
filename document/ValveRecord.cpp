#include "document/ValveRecord.h"

#include <utility>

CValveRecord::CValveRecord(std::string size, std::string opening, std::string pressureDrop,
                           std::string flow, std::string kv, std::string inletPressure,
                           std::string noise, std::string temperature, std::string cavitation,
                           std::string notes)
    : m_strSize(std::move(size)),
      m_strOpening(std::move(opening)),
      m_strPressureDrop(std::move(pressureDrop)),
      m_strFlow(std::move(flow)),
      m_strKv(std::move(kv)),
      m_strInletPressure(std::move(inletPressure)),
      m_strNoise(std::move(noise)),
      m_strTemperature(std::move(temperature)),
      m_strCavitation(std::move(cavitation)),
      m_strNotes(std::move(notes)) {}

bool CValveRecord::operator==(const CValveRecord& o) const {
    return m_strItem == o.m_strItem && m_strSize == o.m_strSize && m_strOpening == o.m_strOpening &&
           m_strPressureDrop == o.m_strPressureDrop && m_strFlow == o.m_strFlow &&
           m_strKv == o.m_strKv && m_strInletPressure == o.m_strInletPressure &&
           m_strNoise == o.m_strNoise && m_strTemperature == o.m_strTemperature &&
           m_strCavitation == o.m_strCavitation && m_strNotes == o.m_strNotes && m_duty == o.m_duty;
}
