#include "platform/framework/host_facts.h"

#include <sys/sysinfo.h>

#include <QString>
#include <QSysInfo>
#include <fstream>

#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

std::string ProcessorName() {
  std::ifstream processors("/proc/cpuinfo");
  for (std::string line; std::getline(processors, line);) {
    if (line.starts_with("model name")) return ZqFxStrTrim(line.substr(line.find(':') + 1));
  }
  return QSysInfo::currentCpuArchitecture().toStdString();
}

}  // namespace

HostFacts ReadHostFacts() {
  struct sysinfo host {};
  sysinfo(&host);
  const uint64_t unit = host.mem_unit;
  return {.processor = DecodeText(ProcessorName()),
          .operatingSystem = DecodeText(QSysInfo::prettyProductName().toStdString()),
          .memoryTotal = host.totalram * unit,
          .swapTotal = host.totalswap * unit,
          .swapFree = host.freeswap * unit};
}
