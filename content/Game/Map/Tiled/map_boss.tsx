<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_boss" tilewidth="100" tileheight="100" tilecount="21" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="5001" tile="5001"/>
  <terrain name="5002" tile="5002"/>
  <terrain name="5003" tile="5003"/>
  <terrain name="5004" tile="5004"/>
  <terrain name="5005" tile="5005"/>
  <terrain name="5006" tile="5006"/>
  <terrain name="5007" tile="5007"/>
  <terrain name="5008" tile="5008"/>
  <terrain name="5009" tile="5009"/>
  <terrain name="5010" tile="5010"/>
  <terrain name="5011" tile="5011"/>
  <terrain name="5012" tile="5012"/>
  <terrain name="5013" tile="5013"/>
  <terrain name="5014" tile="5014"/>
  <terrain name="5015" tile="5015"/>
  <terrain name="5016" tile="5016"/>
  <terrain name="5017" tile="5017"/>
  <terrain name="5018" tile="5018"/>
  <terrain name="5019" tile="5019"/>
  <terrain name="5020" tile="5020"/>
  <terrain name="5047" tile="5047"/>
 </terraintypes>
 <tile id="5001">
  <image width="64" height="64" source="tiles/map_boss/5001.png"/>
 </tile>
 <tile id="5002">
  <image width="64" height="64" source="tiles/map_boss/5002.png"/>
 </tile>
 <tile id="5003">
  <image width="64" height="64" source="tiles/map_boss/5003.png"/>
 </tile>
 <tile id="5004">
  <image width="64" height="64" source="tiles/map_boss/5004.png"/>
 </tile>
 <tile id="5005">
  <image width="64" height="64" source="tiles/map_boss/5005.png"/>
 </tile>
 <tile id="5006">
  <image width="64" height="64" source="tiles/map_boss/5006.png"/>
 </tile>
 <tile id="5007">
  <image width="64" height="64" source="tiles/map_boss/5007.png"/>
 </tile>
 <tile id="5008">
  <image width="64" height="64" source="tiles/map_boss/5008.png"/>
 </tile>
 <tile id="5009">
  <image width="64" height="64" source="tiles/map_boss/5009.png"/>
 </tile>
 <tile id="5010">
  <image width="64" height="64" source="tiles/map_boss/5010.png"/>
 </tile>
 <tile id="5011">
  <image width="64" height="64" source="tiles/map_boss/5011.png"/>
 </tile>
 <tile id="5012">
  <image width="64" height="64" source="tiles/map_boss/5012.png"/>
 </tile>
 <tile id="5013">
  <image width="64" height="64" source="tiles/map_boss/5013.png"/>
 </tile>
 <tile id="5014">
  <image width="64" height="64" source="tiles/map_boss/5014.png"/>
 </tile>
 <tile id="5015">
  <image width="64" height="64" source="tiles/map_boss/5015.png"/>
 </tile>
 <tile id="5016">
  <image width="64" height="64" source="tiles/map_boss/5016.png"/>
 </tile>
 <tile id="5017">
  <image width="64" height="64" source="tiles/map_boss/5017.png"/>
 </tile>
 <tile id="5018">
  <image width="64" height="64" source="tiles/map_boss/5018.png"/>
 </tile>
 <tile id="5019">
  <image width="64" height="64" source="tiles/map_boss/5019.png"/>
 </tile>
 <tile id="5020">
  <image width="64" height="64" source="tiles/map_boss/5020.png"/>
 </tile>
 <tile id="5047">
  <image width="64" height="64" source="tiles/map_boss/5047.png"/>
 </tile>
</tileset>
